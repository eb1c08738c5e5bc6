#pragma once
// What the static and solution page tests share: a fresh maker with the options window's
// colours and title in place, a folder for the pages, and a page read back as its lines.

#include "support/MakerTest.h"
#include "support/TestSupport.h"

#include "maker/model/Globals.h"
#include "maker/model/WebSite.h"

#include <QFile>

#include <algorithm>

#include <string>
#include <vector>

namespace webtest {

class WrittenPages : public testsupport::MakerTest
{
protected:
    WrittenPages()
    {
        auto &g = maker::Globals;
        // Three different colours, so that a line in the wrong colour shows.
        g.HTMLTitleHexColor = QStringLiteral("AAAAAA");
        g.HTMLBkgndHexColor = QStringLiteral("FFFFEE");
        g.HTMLTextHexColor = QStringLiteral("112233");
        g.Puzzletitle = QStringLiteral("Web Crossword");
        g.wordlisttype = 1;
        g.answerlength = true;
    }

    QString path(const QString &name) const { return files.path(name); }

    // The file's lines; none when it is missing.
    static std::vector<std::string> linesOf(const QString &file)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly))
            return {};
        std::vector<std::string> lines;
        for (const QByteArray &line : in.readAll().split('\n'))
            lines.push_back(line.toStdString());
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    static std::vector<std::string> linesOf(const QStringList &list)
    {
        std::vector<std::string> lines;
        for (const QString &line : list)
            lines.push_back(line.toStdString());
        return lines;
    }

    // The lines from the first one equal to `from` up to and including the next one equal to `to`.
    static std::vector<std::string> slice(const std::vector<std::string> &lines, const std::string &from,
                                          const std::string &to)
    {
        auto first = std::find(lines.begin(), lines.end(), from);
        auto last = std::find(first, lines.end(), to);
        return last == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(first, last + 1);
    }

    // How the static page and the solution pages end: the maker link row on the background
    // given, and the closing lines.
    static std::vector<std::string> pageEnd(const std::string &background)
    {
        return {
            "<P>",
            "<TABLE BORDER=0 WIDTH=100% BGCOLOR=#" + background + " CELLPADDING=5 CELLSPACING=0>",
            "<TR ALIGN=CENTER>",
            "<TD><FONT COLOR=#AF0000 SIZE=4><B><A HREF=" + maker::webSiteAddress().toStdString()
                + " onmouseover=return setMsg('Go to the Vell Software Home page...') onmouseout=return setMsg('')"
                  ">Visit The Vell Software Home Page</A></CENTER></B></FONT></TD>",
            "</TR>",
            "</TABLE>",
            "</BODY>",
            "</HTML>",
        };
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageDialogSpec &spec : dialogs.messages())
            texts << spec.message;
        return texts;
    }

    testsupport::TempDir files;
};

} // namespace webtest
