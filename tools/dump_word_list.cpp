// Writes the words of a dictionary file as a plain UTF-8 list, one word per line in the order of
// their bytes (no descriptions): the list that the straightforward reference build and
// `krovena-bench --words` read, to compare loading the stored file with loading plain text.
//
//   dump_word_list <dictionary file> > words.txt
#include <cstdio>
#include <exception>
#include <string>

#include "engine/dictionary_file.h"
#include "platform/cp1251.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dump_word_list <dictionary file>\n");
        return 2;
    }
    try {
        Dictionary dict;
        DescriptionMap descriptions;
        LoadDictionaryFile(argv[1], dict, descriptions);
        std::string text;
        for (const auto& entry : descriptions) {
            text += Cp1251ToUtf8(entry.first);
            text += '\n';
        }
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fprintf(stderr, "%zu words\n", descriptions.size());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
