/*
 * Tests the letter tree that Dictionary builds from Symbol nodes. Each node has a letter, a
 * word-end mark, a parent and an ordered list of children, and the root has no parent. AddWord
 * shares prefixes and only marks nodes that already exist, and FindWord returns the node of a
 * word's last letter only when that node is marked. FindChild and CollectWordEnds are the lookups
 * built on these nodes. CountNodes counts a node and everything below it, and ChildLetters shows
 * the order of a node's children.
 */
#include "engine/dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"

namespace {

int CountNodes(const Symbol& node) {
    int count = 1;
    for (const Symbol* child : node.children) {
        count += CountNodes(*child);
    }
    return count;
}

// The letters of a node's children, in their order, as UTF-8.
std::string ChildLetters(const Symbol& node) {
    std::string letters;
    for (const Symbol* child : node.children) {
        letters += child->letter;
    }
    return Cp1251ToUtf8(letters);
}

TEST(Dictionary, NewDictionaryFindsNothingNotEvenTheEmptyWord) {
    Dictionary dict;
    // A new tree is just its unmarked root, so not even the empty word is found.
    EXPECT_EQ(dict.FindWord(""), nullptr);
    EXPECT_EQ(dict.FindWord(Cp("КОТ")), nullptr);
    EXPECT_EQ(CountNodes(dict.root), 1);
    EXPECT_FALSE(dict.root.endOfWord);
}

TEST(Dictionary, SharedPrefixIsOneBranchWithChildrenInInsertionOrder) {
    Dictionary dict;
    AddWords(dict, {"БАК", "БАР"});

    ASSERT_EQ(ChildLetters(dict.root), "Б");
    const Symbol& b = *ChildrenOf(dict.root)[0];
    ASSERT_EQ(ChildLetters(b), "А");
    const Symbol& ba = *ChildrenOf(b)[0];
    EXPECT_EQ(ChildLetters(ba), "КР");
    EXPECT_EQ(ba.parent, &b);
    EXPECT_EQ(b.parent, &dict.root);
    EXPECT_EQ(dict.root.parent, nullptr);

    // БА is a path through the tree but no word end, and БАРА runs past the last node, so both
    // give null.
    EXPECT_EQ(dict.FindWord(Cp("БА")), nullptr);
    EXPECT_EQ(dict.FindWord(Cp("БАК")), ChildrenOf(ba)[0]);
    EXPECT_EQ(dict.FindWord(Cp("БАР")), ChildrenOf(ba)[1]);
    EXPECT_EQ(dict.FindWord(Cp("БАРА")), nullptr);
}

TEST(Dictionary, PrefixAndRepeatedWordsCreateNoNodes) {
    Dictionary dict;
    AddWords(dict, {"БАРАН"});
    const int nodes = CountNodes(dict.root);
    EXPECT_EQ(dict.FindWord(Cp("БАР")), nullptr);

    // Adding a prefix of an existing word only marks a node, and repeating a word changes nothing,
    // so the node count stays the same.
    AddWords(dict, {"БАР", "БАРАН", "БАР"});

    EXPECT_EQ(CountNodes(dict.root), nodes);
    const Symbol* bar = dict.FindWord(Cp("БАР"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ChildrenOf(*bar).size(), 1u);
    EXPECT_EQ(dict.FindWord(Cp("БАРАН"))->parent->parent, bar);
}

TEST(Dictionary, RootChildrenKeepInsertionOrderNotLetterOrder) {
    Dictionary dict;
    AddWords(dict, {"КОТ", "АРКА"});
    EXPECT_EQ(ChildLetters(dict.root), "КА");
}

TEST(Dictionary, LettersAreComparedByteByByteWithoutCaseFolding) {
    Dictionary dict;
    AddWords(dict, {"КОТ"});
    // Lower and upper case letters are different bytes in Windows-1251, so кот does not match КОТ.
    EXPECT_EQ(dict.FindWord(Cp("кот")), nullptr);
    EXPECT_NE(dict.FindWord(Cp("КОТ")), nullptr);
}

TEST(Dictionary, EmptyWordMarksTheRoot) {
    Dictionary dict;
    dict.AddWord("");
    EXPECT_TRUE(dict.root.endOfWord);
    EXPECT_EQ(dict.FindWord(""), &dict.root);
    EXPECT_EQ(CountNodes(dict.root), 1);
}

TEST(Dictionary, NodesStayPutWhileTheTreeGrows) {
    Dictionary dict;
    AddWords(dict, {"ДОМ"});
    Symbol* dom = dict.FindWord(Cp("ДОМ"));
    // Growing the tree by 2000 words must not move existing nodes, so pointers taken earlier stay
    // valid.
    for (int i = 0; i < 2000; ++i) {
        dict.AddWord(Cp("ДОМ") + std::to_string(i));
    }
    EXPECT_EQ(dict.FindWord(Cp("ДОМ")), dom);
    // ДОМ1999 adds four digit nodes below ДОМ, hence four steps up the parent chain.
    EXPECT_EQ(dict.FindWord(Cp("ДОМ1999"))->parent->parent->parent->parent, dom);
}

TEST(FindChild, GivesTheFirstChildWithTheLetterOrNull) {
    Symbol b2{'b', true, nullptr, {}, nullptr};
    Symbol b1{'b', false, nullptr, {}, &b2};
    Symbol a{'a', false, nullptr, {}, &b1};
    // The list holds only a: FindChild reaches b1 and b2 through the sibling link in each node's
    // last field, and it stops at the first match.
    const ChildList children{&a};

    EXPECT_EQ(FindChild(children, 'b'), &b1);
    EXPECT_EQ(FindChild(children, 'a'), &a);
    EXPECT_EQ(FindChild(children, 'z'), nullptr);
    EXPECT_EQ(FindChild(ChildList{}, 'a'), nullptr);
}

TEST(CollectWordEnds, AppendsUnexcludedWordEndsInOrderAfterWhatIsThere) {
    Dictionary dict;
    AddWords(dict, {"БАК", "БАР", "ДА"});
    Symbol* bak = dict.FindWord(Cp("БАК"));
    Symbol* bar = dict.FindWord(Cp("БАР"));
    Symbol* ba = bak->parent;
    Symbol* da = dict.FindWord(Cp("ДА"));

    std::vector<Symbol*> output{da};
    // The output keeps what it held, skips ba because it is no word end and bar because it is
    // excluded, and appends in input order.
    CollectWordEnds({bak, ba, bar}, {bar}, output);
    EXPECT_EQ(output, (std::vector<Symbol*>{da, bak}));

    output.clear();
    CollectWordEnds({bar, ba, bak}, {}, output);
    EXPECT_EQ(output, (std::vector<Symbol*>{bar, bak}));
}

}  // namespace
