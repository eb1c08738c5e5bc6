// The bytes of the maker's text exports: whatever the lines hold, the word-list readers take
// them back as they were written.
#include "maker/model/TextExport.h"
#include "platform/MacRoman.h"

#include <gtest/gtest.h>

namespace {

TEST(TextExport, EveryExportReadsBackAsWritten)
{
    struct Case
    {
        const char *name;
        QStringList lines;
    };
    const Case cases[] = {
        {"ASCII", {"HORSE : Rides well", "CAT : "}},
        // Mac Roman would write these as bytes that are valid UTF-8 of other characters.
        {"a word of the letters a byte order mark is made of", {QString::fromUtf8("ÔªØCAT : pet"), "TACO : food"}},
        {"a clue of Mac Roman letters", {QString::fromUtf8("CAT : x√©y")}},
        {"a clue Mac Roman cannot store", {QString::fromUtf8("HORSE : ίππος")}},
        // The readers drop one mark at the start; the text's own stays.
        {"a text that begins with the mark's character", {QString::fromUtf8("\uFEFFCAT : pet")}},
        {"nothing", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = maker::textExportBytes(c.lines);
        QString expected;
        for (const QString &line : c.lines)
            expected += line + QLatin1Char('\n');
        EXPECT_EQ(platform::decodeUtf8OrMacRoman(bytes), expected);
    }
    // Plain text is the same bytes in any encoding, with no mark before it.
    EXPECT_EQ(maker::textExportBytes({"HORSE : Rides well", "CAT : "}), QByteArray("HORSE : Rides well\nCAT : \n"));
}

} // namespace
