#pragma once
// The single-line text field of the player's dialogs. It is the maker's field of that name,
// but the player's menu bar has no Select All for it to serve, so here it is a plain field,
// kept to its length limit.

#include <QLineEdit>

namespace player {

class SelectAllField : public QLineEdit
{
    Q_OBJECT

public:
    SelectAllField(QWidget *parent, const char *name, int maxLength);
};

} // namespace player
