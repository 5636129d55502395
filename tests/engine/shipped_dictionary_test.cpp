// The dictionary that ships in data/: it loads with the engine, holds what it should, and an
// opening position on it gives real moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/dictionary_file.h"

namespace {

const std::string ShippedDictionaryPath = std::string(KROVENA_SOURCE_DIR) + "/data/dict.txt";

// Upper-case Russian letters of Windows-1251: А..Я and Ё.
bool IsCapitalRussianLetter(unsigned char byte) { return byte >= 0xC0 || byte == 0xA8; }

class ShippedDictionaryTest : public testing::Test {
protected:
    // Loaded once: the file holds tens of thousands of words.
    static void SetUpTestSuite() {
        dict_ = new Dictionary;
        descriptions_ = new DescriptionMap;
        LoadDictionaryFile(ShippedDictionaryPath, *dict_, *descriptions_);
    }
    static void TearDownTestSuite() {
        delete dict_;
        delete descriptions_;
    }

    static const std::string* Description(std::string_view utf8Word) {
        const auto entry = descriptions_->find(Cp(utf8Word));
        return entry == descriptions_->end() ? nullptr : &entry->second;
    }

    static Dictionary* dict_;
    static DescriptionMap* descriptions_;
};

Dictionary* ShippedDictionaryTest::dict_ = nullptr;
DescriptionMap* ShippedDictionaryTest::descriptions_ = nullptr;

TEST_F(ShippedDictionaryTest, HoldsTheExpectedNumberOfWords) {
    EXPECT_GE(descriptions_->size(), 40000U);
    EXPECT_LE(descriptions_->size(), 50000U);
}

TEST_F(ShippedDictionaryTest, EveryWordIsTwoOrMoreCapitalRussianLetters) {
    for (const auto& [word, description] : *descriptions_) {
        ASSERT_GE(word.size(), 2U) << Cp1251ToUtf8(word);
        ASSERT_TRUE(std::all_of(word.begin(), word.end(),
                                [](char byte) { return IsCapitalRussianLetter(static_cast<unsigned char>(byte)); }))
            << "\"" << Cp1251ToUtf8(word) << "\" holds a blank, a tab or a character other than А-Я, Ё";
    }
}

TEST_F(ShippedDictionaryTest, KnownNounsCarryTheirThesaurusDescriptions) {
    struct Expected {
        const char* word;
        const char* description;
    };
    for (const Expected& e : {
             Expected{"ДОМ", "Синонимы: здание, дворец, изба, хата, хижина, землянка, лачуга, мазанка, "
                             "палата, хоромы, терем, чертог, усадьба, дача"},
             Expected{"ИГРА", "Синонимы: забава, потеха, шалость, шутка, пьеса, исполнение, представление, "
                              "выступление"},
             Expected{"ЯЩИК", "Синонимы: ларец, ларь, шкатулка, сундук, баул, чемодан, рундук, ковчег, комод, "
                              "буфет, шкаф, жестянка, коробка"},
             Expected{"АБЗАЦ", "Синонимы: отступ"},
             Expected{"КОТ", ""},   // the thesaurus has no entry for it
             Expected{"БАЛДА", ""},
             Expected{"ЁЛКА", ""},
             Expected{"ЕЛКА", ""},
         }) {
        const std::string* description = Description(e.word);
        ASSERT_NE(description, nullptr) << e.word;
        EXPECT_EQ(Cp1251ToUtf8(*description), e.description) << e.word;
        EXPECT_NE(dict_->FindWord(Cp(e.word)), nullptr) << e.word;
    }
}

TEST_F(ShippedDictionaryTest, DescriptionsStayShort) {
    for (const auto& [word, description] : *descriptions_) {
        ASSERT_LE(description.size(), 120U) << Cp1251ToUtf8(word);
    }
}

TEST_F(ShippedDictionaryTest, LeavesOutWhatIsNotACommonNounInDictionaryForm) {
    // A pronoun, a pronoun's and a noun's instrumental form, a possessive adjective, a numeral,
    // an abbreviation, plurals of singular nouns, and names (capitalised in the source).
    for (const char* word :
         {"ВЕСЬ", "ЧЬЕЙ", "ЗАМШЕЙ", "ВОЛЧИЙ", "ПЯТЬ", "ЗИЛ", "СТУЛЬЯ", "ЛБЫ", "ДЕТИ", "МОСКВА", "ЧИТА"}) {
        EXPECT_EQ(Description(word), nullptr) << word;
    }
    // Plural-only nouns stay.
    for (const char* word : {"САНИ", "НОЖНИЦЫ", "ОЧКИ"}) {
        EXPECT_NE(Description(word), nullptr) << word;
    }
}

TEST_F(ShippedDictionaryTest, OpeningPositionGivesRealMoves) {
    // A game's start: a five-letter noun across the middle row, itself already played.
    TestBoard test(*dict_, {".....", ".....", "БАЛДА", ".....", "....."});
    test.board->SetExcluded({Cp("БАЛДА")});

    std::vector<Course> moves = test.FindMoves();
    SortCourses(moves);

    std::set<std::string> words;
    for (const Course& move : moves) {
        const std::string word = Cp1251ToUtf8(CourseWord(move, test.board->grid));
        EXPECT_NE(Description(word), nullptr) << word;
        words.insert(word);
    }
    EXPECT_GE(words.size(), 30U);
    EXPECT_EQ(words.count("БАЛДА"), 0U);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(Cp1251ToUtf8(CourseWord(moves.front(), test.board->grid)), "ФАЛДА");
    for (const char* word : {"БАЛЛ", "ЗАЛ", "САД", "ЮЛА", "ЛАД", "ЕДА"}) {
        EXPECT_EQ(words.count(word), 1U) << word;
    }
}

}  // namespace
