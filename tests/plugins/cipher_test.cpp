/*
 * Checks the plug-ins' cipher, compression and digest against openssl and gzip, run through the
 * shell, and against fixed answers. The agreement tests go both ways: the tool must read what the
 * library writes, and the library what the tool writes. Other tests hold malformed, cut or
 * oversized input to giving none. A TestEngine is made first in each test, before the calls under
 * test.
 */
#include <cstdio>

#include "plugins/cipher/codecs.h"
#include "plugins/network/download_limits.h"
#include "support/test_library.h"

namespace wick::test {
namespace {

using namespace plugins;

// What a shell command prints when it is given those bytes.
std::string Through(const std::string& command, const std::string& input) {
    const TemporaryFolder folder;
    const std::string in = folder.Path() / "in", out = folder.Path() / "out";
    EXPECT_TRUE(WriteFileSafely(in, input));
    EXPECT_EQ(std::system(fmt::format("{} < '{}' > '{}'", command, in, out).c_str()), 0) << command;
    return ReadFile(out).value_or("");
}

std::string Hex(const std::string& bytes) {
    // Unsigned bytes keep 0xC3 from being read as a negative char, so it gives c3; the width keeps
    // the zero of 0x0A, as 0a.
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

TEST(Cipher, AgreesWithOpensslBothWays) {
    const TestEngine engine;
    const KeyPair pair = CryptoUtil::LibraryPair();
    const std::string openssl = fmt::format("openssl enc -aes-256-cbc -a -A -K {} -iv {}", Hex(pair.key), Hex(pair.iv));
    for (const std::string text : {"abc", "exactly 16 bytes", "{\"name\":\"Zo\xC3\xAB\"}"}) {
        // EncryptData trims the text first, and DecryptData takes a newline after the Base64. The
        // 16-byte text fills its block, so its padding needs a second one.
        EXPECT_EQ(Through(openssl + " -d", *CryptoUtil::EncryptData("  " + text + "\n")), text);
        EXPECT_EQ(CryptoUtil::DecryptData(Through(openssl, text) + "\n"), text);
    }
}

TEST(Cipher, WhatCannotBeDecipheredGivesNone) {
    const TestEngine engine;
    const std::string good = *CryptoUtil::EncryptData("a secret of more than one block");
    for (const std::string bad : {"", "not base64!", "AAAA", "====", "QQ=A"})
        EXPECT_FALSE(CryptoUtil::DecryptData(bad));
    // The 31 characters make 32 enciphered bytes, 44 of Base64. The first 24 of those decode to 18
    // bytes, no whole number of blocks.
    EXPECT_FALSE(CryptoUtil::DecryptData(good.substr(0, 24)));
    EXPECT_FALSE(CryptoUtil::DecryptData(good, CryptoUtil::QrPair()));
    EXPECT_FALSE(CryptoUtil::EncryptData("abc", {"short", "0123456789abcdef"}));
}

TEST(Cipher, ZeroPaddingAddsNoBlockAndDropsEveryNul) {
    const TestEngine engine;
    const KeyPair pair = CryptoUtil::LibraryPair();
    EXPECT_EQ(CryptoUtil::EncryptBytes("exactly 16 bytes", pair, PaddingMode::Zeros)->size(), 16U);
    // The explicit length keeps the NUL in the text. Deciphering drops it together with the 13
    // that filled the block.
    const MaybeText sealed = CryptoUtil::EncryptData(std::string("a\0b", 3), pair, PaddingMode::Zeros);
    EXPECT_EQ(CryptoUtil::DecryptData(*sealed, pair, PaddingMode::Zeros), "ab");
}

// gzip has a deflate of its own, in another frame: 10 bytes before and 8 after, where zlib has 2 and 4.
TEST(Compression, AgreesWithGzipBothWays) {
    const TestEngine engine;
    const std::string text = "Wikipedia", adler32 = "\x11\xE6\x03\x98";
    const std::string gzipped = Through("gzip -9n", text);
    const std::string ours = *Util::CompressToBytes(text);

    EXPECT_TRUE(ours.starts_with("\x78\xDA") && ours.ends_with(adler32));
    // The 6 taken off are zlib's own 2 and 4 bytes. The gzip trailer still fits, since it holds a
    // checksum and length of the plain text.
    const std::string reframed =
        gzipped.substr(0, 10) + ours.substr(2, ours.size() - 6) + gzipped.substr(gzipped.size() - 8);
    EXPECT_EQ(Through("gzip -d", reframed), text);
    EXPECT_EQ(Util::DecompressBytes("\x78\x9C" + gzipped.substr(10, gzipped.size() - 18) + adler32), text);
    EXPECT_FALSE(Util::DecompressBytes(ours.substr(0, ours.size() - 1)));
    EXPECT_FALSE(Util::DecompressBytes(text));
}

TEST(Compression, AStreamThatInflatesPastADataFilesBoundGivesNone) {
    const TestEngine engine;
    const std::string most(kLargestDataFileBytes, ' ');
    EXPECT_EQ(Util::DecompressBytes(codec::Deflate(most)), most);
    EXPECT_FALSE(Util::DecompressBytes(codec::Deflate(most + ' ')));
    EXPECT_FALSE(Util::DecompressToString(codec::ToBase64(codec::Deflate(most + ' '))));
}

TEST(Digest, IsOfTheTextsAsciiForm) {
    const TestEngine engine;
    EXPECT_EQ(Util::GenerateMD5FromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The last letter is two bytes but gives one question mark, so characters are replaced and not
    // bytes.
    EXPECT_EQ(Util::GenerateMD5FromString("Zo\xC3\xAB"), Util::GenerateMD5FromString("Zo?"));
}

}  // namespace
}  // namespace wick::test
