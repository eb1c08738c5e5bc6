#pragma once
// The one dictionary the program shares (Globals.myDictionary) and the two ways it is made:
// loading "Default Dictionary.txt" from beside the program, at most once per run, and opening a
// dictionary file the user chooses. Both tell the user of a failure themselves and keep the
// dictionary held before.

#include <QString>

namespace maker {

struct GlobalsModule;

// Where "Default Dictionary.txt" is looked for: beside the program, or where a test says.
QString defaultDictionaryPath();

// While an instance lives, the default dictionary is looked for at path instead.
class DefaultDictionaryOverride
{
public:
    explicit DefaultDictionaryOverride(const QString &path);
    ~DefaultDictionaryOverride();
    DefaultDictionaryOverride(const DefaultDictionaryOverride &) = delete;
    DefaultDictionaryOverride &operator=(const DefaultDictionaryOverride &) = delete;

private:
    QString previous_;
};

// The search window first tells a missing file apart from one that failed to load; the
// clue-entry window reports both as a failed load.
enum class DefaultLoadCheck { MissingFileFirst, LoadOnly };

// Loads the default dictionary when no load of it was tried in this run (g.dictbuild, set
// before the load so a failure is not tried again). A dictionary the user opened before is
// kept: the first search then only notes that the default was tried.
void loadDefaultDictionary(GlobalsModule &g, DefaultLoadCheck check);

// Asks for a dictionary file (starting beside the program) and makes the dictionary read from
// it the shared one; a file that fails to load is reported and the dictionary held stays.
// Leaves g.dictbuild as it is. True when a dictionary was loaded.
bool openDictionaryFile(GlobalsModule &g);

} // namespace maker
