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

// Built from the KROVENA_SOURCE_DIR macro, which the build must define, so the tests read
// data/dict.txt where it lies in the source tree.
const std::string ShippedDictionaryPath = std::string(KROVENA_SOURCE_DIR) + "/data/dict.txt";

// Upper-case Russian letters of Windows-1251: А..Я and Ё.
bool IsCapitalRussianLetter(unsigned char byte) { return byte >= 0xC0 || byte == 0xA8; }

// Words of one kind, named in a failure's message.
struct WordGroup {
    // Printed before each word in a failure message, so the message names the class of word that
    // failed.
    const char* kind;
    std::vector<const char*> words;
};

// A word and the description the shipped file gives it.
struct Expected {
    // description is compared as UTF-8 after Cp1251ToUtf8. An empty string means the word has an
    // entry but no synonyms.
    const char* word;
    const char* description;
};

// The loaded dictionary and descriptions are static and shared by every test in the suite. The
// tests only read them, so the order in which the tests run does not matter.
class ShippedDictionaryTest : public testing::Test {
protected:
    // Loaded once: the file holds tens of thousands of words.
    static void SetUpTestSuite() {
        // LoadDictionaryFile fills both the letter tree searched by FindWord and the map from each
        // word, in the engine's bytes, to its description.
        dict_ = new Dictionary;
        descriptions_ = new DescriptionMap;
        LoadDictionaryFile(ShippedDictionaryPath, *dict_, *descriptions_);
    }
    // Runs after the suite's last test, so no pointer returned by Description may be kept beyond
    // the suite.
    static void TearDownTestSuite() {
        delete dict_;
        delete descriptions_;
    }

    static const std::string* Description(std::string_view utf8Word) {
        // Words are stored in the engine's single-byte encoding, so the UTF-8 argument goes
        // through Cp before the lookup. A null result means no entry, and the tests treat that
        // differently from an empty description.
        const auto entry = descriptions_->find(Cp(utf8Word));
        return entry == descriptions_->end() ? nullptr : &entry->second;
    }

    static void ExpectDescriptions(std::initializer_list<Expected> expected) {
        for (const Expected& e : expected) {
            // Each word must have an entry whose whole text matches and must also be in the letter
            // tree. ASSERT_NE returns from this helper only, so a missing entry skips the rest of
            // the list.
            const std::string* description = Description(e.word);
            ASSERT_NE(description, nullptr) << e.word;
            EXPECT_EQ(Cp1251ToUtf8(*description), e.description) << e.word;
            EXPECT_NE(dict_->FindWord(Cp(e.word)), nullptr) << e.word;
        }
    }

    static Dictionary* dict_;
    static DescriptionMap* descriptions_;
};

// Null until SetUpTestSuite runs.
Dictionary* ShippedDictionaryTest::dict_ = nullptr;
DescriptionMap* ShippedDictionaryTest::descriptions_ = nullptr;

TEST_F(ShippedDictionaryTest, HoldsTheExpectedNumberOfWords) {
    // The map's size counts every word with an entry, including those whose description is empty.
    EXPECT_GE(descriptions_->size(), 40000U);
    EXPECT_LE(descriptions_->size(), 50000U);
}

TEST_F(ShippedDictionaryTest, EveryWordIsTwoOrMoreCapitalRussianLetters) {
    // ASSERT stops at the first bad word. Sizes are in bytes, one per letter in this encoding, so
    // a two-letter word such as АЗ passes.
    for (const auto& [word, description] : *descriptions_) {
        ASSERT_GE(word.size(), 2U) << Cp1251ToUtf8(word);
        // A blank, a tab or a lower-case letter fails the byte test, and the message names the
        // word in UTF-8.
        ASSERT_TRUE(std::all_of(word.begin(), word.end(),
                                [](char byte) { return IsCapitalRussianLetter(static_cast<unsigned char>(byte)); }))
            << "\"" << Cp1251ToUtf8(word) << "\" holds a blank, a tab or a character other than А-Я, Ё";
    }
}

TEST_F(ShippedDictionaryTest, KnownNounsCarryTheirThesaurusDescriptions) {
    // An empty expected text means the word has an entry but no synonyms. The two spellings of
    // ВЕСЁЛОСТЬ, with Ё and with Е, must carry the same text.
    ExpectDescriptions({
        Expected{"ДОМ", "Синонимы: здание, дворец, изба, хата, хижина, землянка, лачуга, мазанка, "
                        "палата, хоромы, терем, чертог, усадьба, дача"},
        Expected{"ИГРА", "Синонимы: забава, потеха, шалость, шутка, пьеса, исполнение, представление, "
                         "выступление"},
        Expected{"ЯЩИК", "Синонимы: ларец, ларь, шкатулка, сундук, баул, чемодан, рундук, ковчег, комод, "
                         "буфет, шкаф, жестянка, коробка"},
        Expected{"АБЗАЦ", "Синонимы: отступ"},
        Expected{"АУКЦИОН", "Синонимы: торги"},   // a noun in the plural counts
        // Both spellings of a noun with Ё carry the synonyms of its entry spelt with Ё.
        Expected{"ВЕСЁЛОСТЬ", "Синонимы: беззаботность, оживлённость"},
        Expected{"ВЕСЕЛОСТЬ", "Синонимы: беззаботность, оживлённость"},
        Expected{"КОТ", ""},   // the thesaurus has no entry for it
        Expected{"БАЛДА", ""},
        Expected{"ЁЛКА", ""},
        Expected{"ЕЛКА", ""},
    });
}

TEST_F(ShippedDictionaryTest, DescriptionsNameNoSynonymOfAVerbOrAnAdjectiveSpeltLikeTheWord) {
    // The thesaurus files these words' verb, adverb, particle or adjective: no description
    // rather than one of another word.
    for (const char* word : {"СТАТЬ", "ТЕЧЬ", "ПОЖАР", "МОЛ", "СЧЁТ", "СЧЕТ", "ПОЛОВОЙ", "СОГЛАСНЫЙ", "ВЗРОСЛЫЙ",
                             "ЛУКАВЫЙ", "МАЛЫЙ", "ЧУЖБИНА", "ПЕРЁД", "ЗНАКОМЫЙ", "ШТАТСКИЙ"}) {
        // Each listed word must have an entry, and that entry must be empty. ASSERT_NE ends the
        // test at the first word without an entry, which also skips the СЦЕНА check.
        const std::string* description = Description(word);
        ASSERT_NE(description, nullptr) << word;
        EXPECT_EQ(Cp1251ToUtf8(*description), "") << word;
    }
    // Only the noun synonyms of a noun whose entry mixes them with others.
    const std::string* scene = Description("СЦЕНА");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Cp1251ToUtf8(*scene), "Синонимы: подмостки, театр, эстрада, балаган");
}

TEST_F(ShippedDictionaryTest, DescriptionsNameNounsAndNounPhrasesOnly) {
    // Whole strings are compared, so the order of synonyms matters: a dropped phrase or a
    // reordered list shows as a mismatch.
    ExpectDescriptions({
        // A verb phrase ("хабары хватить") and prepositional phrases ("под лад") are dropped,
        // although ХАБАРЫ and ПОД are nouns as well; a noun with an infinitive stays.
        Expected{"ВЗЯТКА", "Синонимы: подарок, благодарность, мзда, подкуп, посул, бакшиш, хабар, халтура, "
                           "нелегальный доход"},
        Expected{"ПАРА", "Синонимы: чета, обои, близнецы, дружка, брат, верста, ровня, пандан"},
        Expected{"РОВНЯ", "Синонимы: пара, обои, чета, близнецы, дружка, брат, верста, пандан"},
        Expected{"ОРАТОР", "Синонимы: вития, говорун, краснобай, мастер говорить"},
        // Noun synonyms that OpenCorpora files as adjectives or does not know.
        Expected{"ЗАЯЦ", "Синонимы: косой"},
        Expected{"НЕВЕСТА", "Синонимы: наречённая, суженая"},
        Expected{"ПРОШЛОЕ", "Синонимы: былое, минувшее"},
        Expected{"НОВИЧОК", "Синонимы: новенькая, новенький"},
        Expected{"СЛЕПОТА", "Синонимы: незрячесть"},
        Expected{"СОУЧЕНИЦА", "Синонимы: однокашница"},
        // An entry whose only nouns are adjectives as well is the adjective's.
        Expected{"ЗНАКОМЫЙ", ""},
        // ...unless a noun synonym's own entry names the word back: ПАЦИЕНТ's entry is the
        // adjective's, but БОЛЬНОЙ and ПАЦИЕНТ name each other.
        Expected{"ПАЦИЕНТ", "Синонимы: больной, одержимый болезнью"},
        Expected{"БОЛЬНОЙ", "Синонимы: пациент, одержимый болезнью"},
    });
}

TEST_F(ShippedDictionaryTest, BothSpellingsOfANounWithYoCarryTheSameDescription) {
    // Cp of one letter gives one byte, so yo[0] and ye[0] are the bytes searched for and replaced.
    const std::string yo = Cp("Ё");
    const std::string ye = Cp("Е");
    // Spelt with Е, these are other nouns (НЕБО, ЗАМЕТКА), described as themselves.
    const std::set<std::string> homographs = {Cp("НЁБО"), Cp("ЗАМЁТКА")};
    size_t twins = 0;
    for (const auto& [word, description] : *descriptions_) {
        // Only words spelt with Ё are checked, and each must have a twin spelt with Е.
        if (word.find(yo) == std::string::npos) {
            continue;
        }
        std::string withYe = word;
        // Every Ё becomes Е, so a word with two of them is paired with its all-Е spelling.
        std::replace(withYe.begin(), withYe.end(), yo[0], ye[0]);
        const auto twin = descriptions_->find(withYe);
        // A word with Ё but no twin stops the test and is named.
        ASSERT_NE(twin, descriptions_->end()) << Cp1251ToUtf8(word);
        // НЁБО and ЗАМЁТКА must still have twins, but НЕБО and ЗАМЕТКА carry descriptions of their
        // own, so only these two pairs may differ.
        if (homographs.count(word) == 0) {
            EXPECT_EQ(twin->second, description) << Cp1251ToUtf8(word);
        }
        ++twins;
    }
    // A loop that met no word with Ё would pass every check above, so more than 1000 pairs are
    // required.
    EXPECT_GT(twins, 1000U);
}

TEST_F(ShippedDictionaryTest, ANounWithYoTakesTheThesaurusEntrySpeltWithYoThenTheOneSpeltWithYe) {
    // Whole texts are compared here too. ПРИЁМ and ПРИЕМ must share one list, and НЁБО keeps an
    // empty description rather than НЕБО's.
    ExpectDescriptions({
        // Less the senses of "прием" that belong to ЕДИНИЦА ("единица, один предмет, зерно…").
        Expected{"ПРИЁМ", "Синонимы: зачисление, способ, образ, порядок, род, сноровка, средство, путь, дорога, "
                          "манера, метода, тактика, система"},
        Expected{"ПРИЕМ", "Синонимы: зачисление, способ, образ, порядок, род, сноровка, средство, путь, дорога, "
                          "манера, метода, тактика, система"},
        Expected{"РЕБЁНОК", "Синонимы: дитя, детище, чадо, дитятко, ребятёнок, крошка, малютка, младенец, "
                            "малолеток, малыш, малец, мальчик, мальчишка"},
        Expected{"НАЁМНИК", "Синонимы: наймит, работник, рабочий, поденщик, батрак, бурлак, труженик"},
        // Never the entry of another noun spelt with Е.
        Expected{"НЁБО", ""},
        Expected{"НЕБО", "Синонимы: небосвод, небосклон, небеса"},
        Expected{"ЗАМЁТКА", ""},
        // Without an entry spelt with Ё, the one spelt with Е.
        Expected{"ОСЁЛ", "Синонимы: ишак"},
    });
}

TEST_F(ShippedDictionaryTest, DescriptionsStayShort) {
    // Sizes are in bytes of the engine's encoding, one per letter, so no description may run past
    // 120 characters.
    for (const auto& [word, description] : *descriptions_) {
        ASSERT_LE(description.size(), 120U) << Cp1251ToUtf8(word);
    }
}

TEST_F(ShippedDictionaryTest, HoldsNounsOfEveryDeclensionClass) {
    // Every word of every group must be both in the letter tree and in the description map. Both
    // spellings of a word with Ё are listed where both must be present.
    for (const WordGroup& group : {
             WordGroup{"fleeting vowel", {"УГОЛ", "ВЕТЕР", "ОГОНЬ", "КОВЁР", "КОВЕР", "ЛЁД", "ЛЕД", "СОН", "РОТ", "ЛОБ",
                                          "ЗАЯЦ", "ОВЁС", "УГОЛЬ", "КАШЕЛЬ"}},
             WordGroup{"neuter in -мя", {"ВРЕМЯ", "ИМЯ", "ЗНАМЯ", "ПЛАМЯ", "СЕМЯ", "ТЕМЯ", "ВЫМЯ", "СТРЕМЯ"}},
             WordGroup{"feminine in a soft sign", {"ЛОЖЬ", "РОЖЬ", "ВОШЬ", "МАТЬ", "ДОЧЬ", "ЛЮБОВЬ", "ЦЕРКОВЬ"}},
             WordGroup{"irregular", {"ПУТЬ", "ДИТЯ", "УХО", "ЁЖ", "ЕЖ"}},
             WordGroup{"indeclinable", {"КОФЕ", "ПАЛЬТО", "МЕТРО", "КИНО", "РАДИО", "ТАКСИ", "КАФЕ", "МЕНЮ", "ШОССЕ",
                                        "ЖЮРИ"}},
             WordGroup{"plural-only", {"ЧАСЫ", "ДУХИ", "ВЫБОРЫ", "САНИ", "НОЖНИЦЫ", "ОЧКИ", "ДЕНЬГИ", "ДАННЫЕ", "ЧАЕВЫЕ"}},
             WordGroup{"plural lemma whose singular is rare", {"ЩИПЦЫ", "ОКОВЫ", "ОПИЛКИ", "КУЛУАРЫ", "ВЕСЫ", "СЛИВКИ",
                                                               "ПЛОСКОГУБЦЫ", "КРУГЛОГУБЦЫ", "ПЛОСКОЗУБЦЫ", "САЖЕНКИ"}},
             WordGroup{"flagged only as E in the spelling list", {"ЗАРЯ", "ЯНТАРЬ", "РОДНЯ", "ХРУСТАЛЬ", "ЧЕШУЯ"}},
             WordGroup{"adjective that became a noun", {"ЖИВОТНОЕ", "НАСЕКОМОЕ", "СТОЛОВАЯ", "ГОСТИНАЯ", "ПОРТНОЙ",
                                                        "РАБОЧИЙ", "УЧЁНЫЙ", "УЧЕНЫЙ", "ПРОШЛОЕ", "ЗАПЯТАЯ"}},
             WordGroup{"held only as a form of another word", {"СТРАЖА", "ПРОТОКА", "ЗАМАХ", "КАРЕ", "ТАТАМИ", "ТОЧИЛО",
                                                               "МЕНЯЛА"}},
             WordGroup{"singular of a plural headword", {"ЗАПЧАСТЬ", "ОТМОРОЗОК", "ЛИПИД", "ГОТ", "МАТЮГ", "ДОСПЕХ",
                                                         "БОЕПРИПАС", "ШХЕРА", "КАРРА", "КУЛУАР"}},
             WordGroup{"from the list of additions", {"ВКУСНОСТЬ", "МИКРОВОЛНА", "СУККУЛЕНТ", "ХЛАМИДИЯ", "КАРАТЕ",
                                                       "КАРАТЭ", "ПОЗЫВНОЙ", "ПОЗЫВНЫЕ", "ГИФА", "ПРОТЕАЗА"}},
             WordGroup{"adjective or participle that OpenCorpora marks as standing for a noun",
                       {"БОЛЬНОЙ", "СЛУЖАЩИЙ", "УЧАЩИЙСЯ", "ЗАВЕДУЮЩИЙ", "ДЕЖУРНЫЙ", "ВЕРУЮЩИЙ", "ОБВИНЯЕМЫЙ", "НИЩИЙ",
                        "ПРИЕЗЖИЙ", "ЗНАКОМЫЙ", "КОСОЙ", "УМАЛИШЁННЫЙ", "УМАЛИШЕННЫЙ", "СЛЕПОЙ", "ХРОМОЙ",
                        "ГОРБАТЫЙ"}},
             WordGroup{"indeclinable noun that OpenCorpora files as an adjective",
                       {"СОЛО", "АЛЛЕГРО", "АДАЖИО", "ВИБРАТО", "ЛЕГАТО", "БАРОККО", "БРОККОЛИ", "ПРАЛИНЕ", "ХАКИ",
                        "МАРЕНГО"}},
             WordGroup{"adjective or participle of the additions, a noun OpenCorpora does not mark",
                       {"ПОДЧИНЁННЫЙ", "ПОДЧИНЕННЫЙ", "ПОТЕРПЕВШИЙ", "СУМАСШЕДШИЙ", "ОПЕРАЦИОННАЯ", "КОНДИТЕРСКАЯ",
                        "БЫЛОЕ", "МИНУВШЕЕ", "ЛЕГАВАЯ", "ПОЗВОНОЧНОЕ", "БЕСПОЗВОНОЧНОЕ", "ПАРНОКОПЫТНОЕ"}},
             WordGroup{"letter name", {"АЗ", "БУКИ", "ГЛАГОЛЬ", "ЯТЬ", "ЭН", "ЭС", "ЭМ", "ЭЛЬ", "ЗЕТ", "ИКС", "ОМЕГА"}},
             WordGroup{"card suit, plural-only in this sense", {"ЧЕРВИ", "ПИКИ", "ТРЕФЫ", "БУБНЫ", "КРЕСТИ"}},
             WordGroup{"noun of its own spelt like a form of another word", {"МОЧЬ", "МАКИ", "ЧИНА", "ХОЛЯ", "КРОН"}},
             WordGroup{"participle that names a person or thing on its own",
                       {"ЗАКЛЮЧЁННЫЙ", "ОСУЖДЁННЫЙ", "ТРУДЯЩИЙСЯ", "АРЕСТОВАННЫЙ", "ГОЛОДАЮЩИЙ", "ЖЕЛАЮЩИЙ", "УМЕРШИЙ",
                        "КРАДЕНОЕ"}},
         }) {
        // The group's kind heads each failure message, so a miss shows which class of word was
        // lost.
        for (const char* word : group.words) {
            EXPECT_NE(dict_->FindWord(Cp(word)), nullptr) << group.kind << ": " << word;
            EXPECT_NE(Description(word), nullptr) << group.kind << ": " << word;
        }
    }
}

TEST_F(ShippedDictionaryTest, HoldsTwoHundredCommonNounsAPlayerWouldTry) {
    // Spelt as typed on a board: with Е, as the on-screen keyboard has no Ё.
    for (const char* word : {
            "ВРЕМЯ", "ЧЕЛОВЕК", "ГОД", "ДЕЛО", "ЖИЗНЬ", "ДЕНЬ", "РУКА", "РАБОТА", "СЛОВО", "МЕСТО",
            "ЛИЦО", "ДРУГ", "ГЛАЗ", "ВОПРОС", "ДОМ", "СТОРОНА", "СТРАНА", "МИР", "СЛУЧАЙ",
            "ГОЛОВА", "РЕБЕНОК", "СИЛА", "КОНЕЦ", "ВИД", "СИСТЕМА", "ЧАСТЬ", "ГОРОД", "ОТНОШЕНИЕ",
            "ЖЕНЩИНА", "ДЕНЬГИ", "ЗЕМЛЯ", "МАШИНА", "ВОДА", "ОТЕЦ", "ПРОБЛЕМА", "ЧАС", "ПРАВО",
            "НОГА", "РЕШЕНИЕ", "ДВЕРЬ", "ОБРАЗ", "ИСТОРИЯ", "ВЛАСТЬ", "ЗАКОН", "ВОЙНА", "БОГ",
            "ГОЛОС", "ТЫСЯЧА", "КНИГА", "ВОЗМОЖНОСТЬ", "РЕЗУЛЬТАТ", "НОЧЬ", "СТОЛ", "ИМЯ",
            "ОБЛАСТЬ", "СТАТЬЯ", "ЧИСЛО", "КОМПАНИЯ", "НАРОД", "ЖЕНА", "ГРУППА", "РАЗВИТИЕ",
            "ПРОЦЕСС", "СУД", "УСЛОВИЕ", "СРЕДСТВО", "НАЧАЛО", "СВЕТ", "ПОРА", "ПУТЬ", "ДУША",
            "УРОВЕНЬ", "ФОРМА", "СВЯЗЬ", "МИНУТА", "УЛИЦА", "ВЕЧЕР", "КАЧЕСТВО", "МЫСЛЬ", "ДОРОГА",
            "МАТЬ", "ДЕЙСТВИЕ", "МЕСЯЦ", "ГОСУДАРСТВО", "ЯЗЫК", "ЛЮБОВЬ", "ВЗГЛЯД", "МАМА", "ВЕК",
            "ШКОЛА", "ЦЕЛЬ", "ОБЩЕСТВО", "ДЕЯТЕЛЬНОСТЬ", "ОРГАНИЗАЦИЯ", "КОМНАТА", "ПОРЯДОК",
            "МОМЕНТ", "ТЕАТР", "ПИСЬМО", "УТРО", "ПОМОЩЬ", "СИТУАЦИЯ", "РОЛЬ", "РУБЛЬ", "СМЫСЛ",
            "СОСТОЯНИЕ", "КВАРТИРА", "ВНИМАНИЕ", "ТЕЛО", "ТРУД", "СЫН", "МЕРА", "СМЕРТЬ", "РЫНОК",
            "ПРОГРАММА", "ЗАДАЧА", "ОКНО", "РАЗГОВОР", "СЕМЬЯ", "ПОЛОЖЕНИЕ", "ЦЕНТР", "ОТВЕТ",
            "МУЖ", "СТЕНА", "ИНТЕРЕС", "МУЖЧИНА", "ИДЕЯ", "СОВЕТ", "СЧЕТ", "СЕРДЦЕ", "ДВИЖЕНИЕ",
            "ВЕЩЬ", "НЕДЕЛЯ", "ЧУВСТВО", "НАУКА", "ГАЗЕТА", "ПРИЧИНА", "ПЛЕЧО", "ЦЕНА", "ПЛАН",
            "РЕЧЬ", "ТОЧКА", "МНЕНИЕ", "ВСТРЕЧА", "СРОК", "ПАЛЕЦ", "ОПЫТ", "СУДЬБА", "ДЕВУШКА",
            "ОЧЕРЕДЬ", "ЛЕС", "ЗАЛ", "ШАГ", "БРАТ", "НОМЕР", "ПРИМЕР", "ВОЗДУХ", "ХАРАКТЕР",
            "СОЛНЦЕ", "НЕБО", "ДОЧЬ", "ОГОНЬ", "ВЕТЕР", "УГОЛ", "ЛЕД", "СОН", "РОТ", "ЛОБ", "УХО",
            "НОС", "ЗУБ", "ХЛЕБ", "МОЛОКО", "ЧАЙ", "КОФЕ", "САХАР", "СОЛЬ", "МЯСО", "РЫБА",
            "ЯБЛОКО", "СОБАКА", "КОШКА", "ЛОШАДЬ", "ПТИЦА", "ДЕРЕВО", "ЦВЕТОК", "ТРАВА", "СНЕГ",
            "ДОЖДЬ", "МОРЕ", "РЕКА", "ГОРА", "ПОЛЕ", "БЕРЕГ", "ОСТРОВ", "КАМЕНЬ", "ПЕСОК",
            "ЗЕРКАЛО", "ПОЕЗД", "РАДИО"}) {
        // Only the letter tree is checked for these words, not the descriptions.
        EXPECT_NE(dict_->FindWord(Cp(word)), nullptr) << word;
    }
}

TEST_F(ShippedDictionaryTest, LeavesOutWhatIsNotACommonNounInDictionaryForm) {
    // Each listed word must be absent from both the description map and the letter tree, so the
    // two stay in step.
    for (const WordGroup& group : {
             WordGroup{"pronoun", {"ВЕСЬ", "ОН", "ОНА", "МЫ", "ЧТО", "КТО", "СЕБЯ", "НИЧТО"}},
             WordGroup{"verb", {"ИДТИ", "ЧИТАТЬ", "БЕЖАТЬ", "ЗНАЕТ", "БЫЛ"}},
             WordGroup{"adjective", {"КРАСНЫЙ", "БОЛЬШОЙ", "ХОРОШИЙ", "ВОЛЧИЙ"}},
             WordGroup{"adjective that stands for a noun only in context",
                       {"ЧЁРНЫЙ", "ЧЕРНЫЙ", "ЖИВОЙ", "ПРАВЫЙ", "ПЬЯНЫЙ", "РЫЖИЙ", "НОВОЕ", "ПЕРВОЕ", "ЧУЖОЙ",
                        "НЕСЧАСТНЫЙ", "ОДИНОКИЙ", "СОСЛАННЫЙ"}},
             WordGroup{"adjective in the plural", {"БЕЛЫЕ", "МОЛОДЫЕ", "ДРЕВНИЕ", "БЛИЗКИЕ"}},
             WordGroup{"adverb or predicative", {"ОЧЕНЬ", "ВСЕГДА", "БЫСТРО", "СПРАВА", "НАЗУБОК", "НАПРОКАТ", "ВЕДОМО",
                                                 "КАПУТ", "ОНЛАЙН"}},
             WordGroup{"time of day", {"ПОЛВОСЬМОГО", "ПОЛШЕСТОГО", "ПОЛПЕРВОГО"}},
             WordGroup{"preposition or conjunction", {"НАД", "ИЛИ", "ЕСЛИ", "ЧТОБЫ"}},
             WordGroup{"verb form", {"ЖИВЕТЕ", "ПИЖОНИТ", "ПОГИБ", "УМОЛК", "ВЫТЬ", "ПОЛОТЬ", "ПОМОЧЬ"}},
             WordGroup{"inflected form", {"УГЛА", "ОГНЯ", "ЛЬДА", "ВРЕМЕНИ", "МАТЕРИ", "ЗАЙЦА", "ЧЬЕЙ", "ЗАМШЕЙ", "МЫШЕЙ",
                                          "ГИРЕЙ", "НАГЛЕЦА"}},
             WordGroup{"plural of a singular noun", {"СТУЛЬЯ", "ЛБЫ", "ДЕТИ", "ДРУЗЬЯ", "СЫНОВЬЯ", "ПЛЕЧИ", "ГАНТЕЛИ",
                                                     "ТАПОЧКИ", "ЛИПИДЫ", "ГЛАЗИЩИ", "КОЗЛЯТУШКИ", "ВКУСНОСТИ"}},
             WordGroup{"singular OpenCorpora gives for a plural that is the word in use",
                       {"ТРУСИК", "САЖЕНКА", "ЦИМБАЛА", "ГЛЯДЕЛКА"}},
             WordGroup{"pronominal adjective", {"КОТОРЫЙ", "ЭТОТ", "ТОТ", "ИНОЙ", "ДРУГОЙ", "ПОДОБНЫЙ", "ОСТАЛЬНОЙ"}},
             WordGroup{"indeclinable adjective that needs a noun beside it", {"БРУТТО", "НЕТТО", "БЕЖ", "ФРИ", "МАКСИ"}},
             WordGroup{"feminine of a noun spelt like an adjective", {"БОЛЬНАЯ", "ЗНАКОМАЯ", "НИЩАЯ", "СУЖЕНАЯ"}},
             WordGroup{"participle that needs a word beside it", {"ИСПОЛНЯЮЩИЙ", "ВХОДЯЩАЯ", "ШИПЯЩИЙ", "ИГРАЮЩИЙ"}},
             WordGroup{"letter name spelt like a word of another kind", {"ЕСТЬ", "ЭТА", "ОТ", "ША", "ФИ"}},
             WordGroup{"name", {"МОСКВА", "ЧИТА", "ИВАН", "ПЕТРОВ", "ГОСДУМА", "ВИОЛЕТТА", "МЕДЕЯ", "БАХУС"}},
             WordGroup{"abbreviation or trade mark", {"ЗИЛ", "КБИТ", "КБАЙТ", "ГА", "ПОС", "ПЕПСИ", "ПЗУ", "СМИ", "ЧП"}},
             WordGroup{"numeral", {"ПЯТЬ", "СТО", "ТРИ", "ДВА", "СОРОК"}},
             WordGroup{"interjection", {"АХ", "ОЙ", "УРА", "УВЫ", "КВА", "КРЯК"}},
         }) {
        // EXPECT rather than ASSERT, so every word present by mistake is reported in one run.
        for (const char* word : group.words) {
            EXPECT_EQ(Description(word), nullptr) << group.kind << ": " << word;
            EXPECT_EQ(dict_->FindWord(Cp(word)), nullptr) << group.kind << ": " << word;
        }
    }
}

TEST_F(ShippedDictionaryTest, OpeningPositionGivesRealMoves) {
    // A game's start: a five-letter noun across the middle row, itself already played.
    TestBoard test(*dict_, {".....", ".....", "БАЛДА", ".....", "....."});
    // Excluding БАЛДА as a word already played keeps it out of the moves, and the count of it
    // below is expected to be 0.
    test.board->SetExcluded({Cp("БАЛДА")});

    std::vector<Course> moves = test.FindMoves();
    // After SortCourses the first move is expected to be ФАЛДА. Its Ф is added at (2, 2) or (4,
    // 2), next to the А at (3, 2), and the path then runs along the row to (3, 5).
    SortCourses(moves);

    // A set, because one word can be made along several paths or in several cells. At least 30
    // distinct words are required.
    std::set<std::string> words;
    for (const Course& move : moves) {
        const std::string word = Cp1251ToUtf8(CourseWord(move, test.board->grid));
        // Every word the search finds must have a description entry, which ties the letter tree to
        // the map.
        EXPECT_NE(Description(word), nullptr) << word;
        words.insert(word);
    }
    EXPECT_GE(words.size(), 30U);
    EXPECT_EQ(words.count("БАЛДА"), 0U);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(Cp1251ToUtf8(CourseWord(moves.front(), test.board->grid)), "ФАЛДА");
    // Short words must each be found as well. For example, ЛАД runs from Л at (3, 3) to А at (3,
    // 2), then to Д added at (2, 2) or (4, 2).
    for (const char* word : {"БАЛЛ", "ЗАЛ", "САД", "ЮЛА", "ЛАД", "ЕДА"}) {
        EXPECT_EQ(words.count(word), 1U) << word;
    }
}

}  // namespace
