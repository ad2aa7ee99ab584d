// vexa codec encode|decode: the game's data codec over standard input.
#include <cstdio>
#include <string>

#include "progress/crypto_utility.h"
#include "tools/tool_registry.h"

namespace {

const char* kHelp =
    "usage: vexa codec encode [--key K]   encode standard input, print the encoded text\n"
    "       vexa codec decode [--key K]   decode the encoded text on standard input\n"
    "  --key K   the key (its first 16 characters) instead of the build's\n"
    "White space around an encoded text is ignored. A text that does not decode\n"
    "prints \"decode failed\" and exits 1.\n";

// Reads blocks until fread returns 0. Appending by length keeps zero bytes, so binary input
// survives.
std::string readAll(FILE* in) {
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) data.append(buf, n);
    return data;
}

// Cuts white space at both ends only. Text of nothing but white space gives an empty string; the
// early return keeps npos out of the length sum.
std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n\f\v";
    size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

int codecMain(const vexa::ToolArgs& args) {
    if (vexa::toolFlag(args, "--help") || vexa::toolFlag(args, "-h")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    // Starts as the build's key and is replaced when --key is given, so the length test below
    // applies only to a key from the command line.
    std::string key = CryptoUtility::gameKey(), error;
    if (vexa::toolOption(args, "--key", key, error) && key.size() < 16)
        return vexa::toolFail("codec", "--key needs at least 16 characters");
    if (!error.empty()) return vexa::toolFail("codec", error);
    // Naming --key here keeps its value from being counted as a second word.
    std::vector<std::string> words = vexa::toolPositionals(args, {"--key"});
    if (words.size() != 1 || (words[0] != "encode" && words[0] != "decode"))
        return vexa::toolFail("codec", "expected 'encode' or 'decode' (see --help)");
    for (const auto& a : args)
        if (a.rfind("--", 0) == 0 && a != "--key") return vexa::toolFail("codec", "unknown option " + a);

    std::string input = readAll(stdin);
    std::string output;
    // Input to encode is taken byte for byte, so a final newline is encoded too; only decode
    // trims. An empty result counts as failure.
    if (words[0] == "encode") {
        output = CryptoUtility::encodeData(input, key);
        if (output.empty()) return vexa::toolFail("codec", "encode failed");
    } else if (!CryptoUtility::decode(trimmed(input), key, 0, output)) {
        std::fputs("decode failed\n", stderr);
        return 1;
    }
    // Written by length with no newline added, so the output can be piped on unchanged. The flush
    // brings out errors of buffered writes, which become exit code 1.
    std::fwrite(output.data(), 1, output.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

static vexa::ToolRegistration reg("codec", "encode or decode level files and server bodies", codecMain);
