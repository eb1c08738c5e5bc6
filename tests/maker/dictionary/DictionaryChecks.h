#pragma once
// What every loaded dictionary must hold, whatever its words: the first-letter index describes
// the word array, each letter's run holding exactly the words of that letter.

#include "maker/dictionary/ADictionary.h"

#include <gtest/gtest.h>

namespace testsupport {

inline void expectRunsCoverLetters(const maker::ADictionary &dictionary)
{
    const auto &index = dictionary.index();
    const QStringList &words = dictionary.words();
    EXPECT_EQ(index[0], 0);
    EXPECT_EQ(index[26], words.size());
    for (int letter = 1; letter <= 26; ++letter) {
        const QChar first(u'A' + letter - 1);
        ASSERT_LE(index[size_t(letter - 1)], index[size_t(letter)]) << "letter " << letter;
        for (int i = 0; i < words.size(); ++i) {
            const bool inRun = i >= index[size_t(letter - 1)] && i < index[size_t(letter)];
            EXPECT_EQ(inRun, words.at(i).startsWith(first)) << words.at(i).toStdString();
        }
    }
}

} // namespace testsupport
