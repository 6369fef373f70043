#include "tools/report_viewer/print_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace report_viewer {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A PDF as the writer hands it over: many small pieces, more of them than
// one block holds, and its end.
std::vector<std::string> PdfPieces() {
  std::vector<std::string> pieces{"%PDF-1.4\n"};
  for (int i = 0; i < 20000; ++i) pieces.push_back(std::to_string(i) + " 0 obj\n<<>>\nendobj\n");
  pieces.push_back("startxref\n9\n%%EOF\n");
  return pieces;
}

std::string Joined(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p;
  return all;
}

TEST(PrintFile, WholePdfIsWrittenByteForByte) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "print.pdf";
  std::ofstream(file) << "an earlier, longer print that the new one empties first";
  PrintFile out(file);
  for (const std::string& piece : PdfPieces()) ASSERT_TRUE(out.Write(piece.data(), piece.size()));
  EXPECT_TRUE(out.Finish());
  EXPECT_EQ(out.Failure(), std::nullopt);
  EXPECT_EQ(ReadBytes(file), Joined(PdfPieces()));
}

// A disk that is full (the system's /dev/full) fails the write of the first
// block, or, for a print smaller than a block, its end; nothing is written
// after that, and the cause is the disk's.
TEST(PrintFile, FullDiskFailsWithItsCause) {
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small ? "smaller than a block" : "many blocks");
    PrintFile out("/dev/full");
    const std::vector<std::string> pieces =
        small ? std::vector<std::string>{"%PDF-1.4\n", "%%EOF\n"} : PdfPieces();
    std::size_t taken = 0;
    for (const std::string& piece : pieces) taken += out.Write(piece.data(), piece.size());
    EXPECT_EQ(taken == pieces.size(), small);
    EXPECT_FALSE(out.Finish());
    EXPECT_EQ(out.Failure(), ENOSPC);
    EXPECT_FALSE(out.Write("x", 1));
  }
}

// A file that the system let end short, or that is no PDF's end, is not
// whole, though no call failed.
TEST(PrintFile, FileThatDoesNotEndAsAPdfIsNotWhole) {
  const std::vector<std::string> ends{"%PDF-1.4\nstartxref\n9\n%%EO", "%PDF-1.4\n%%EOF", ""};
  for (const std::string& bytes : ends) {
    SCOPED_TRACE(bytes);
    test::TempFolder folder;
    PrintFile out(folder.path() / "print.pdf");
    out.Write(bytes.data(), bytes.size());
    EXPECT_FALSE(out.Finish());
    EXPECT_EQ(out.Failure(), 0);
  }
}

TEST(PrintFile, FileThatCannotBeOpenedSaysWhy) {
  test::TempFolder folder;
  PrintFile out(folder.path() / "no" / "print.pdf");
  EXPECT_EQ(out.Failure(), ENOENT);
  EXPECT_FALSE(out.Write("%PDF", 4));
  EXPECT_FALSE(out.Finish());
}

TEST(EndsAsPdf, TakesEachLineEndAfterTheMark) {
  struct Case {
    const char* bytes;
    bool ends;
  };
  for (const Case& c : {Case{"x\n%%EOF\n", true}, Case{"x\n%%EOF\r\n", true},
                        Case{"x\r%%EOF\r", true}, Case{"x\n%%EOF", false},
                        Case{"x\n%%EOF\n\n", false}, Case{"%%EO\n", false}, Case{"", false}}) {
    EXPECT_EQ(EndsAsPdf(c.bytes), c.ends) << c.bytes;
  }
}

}  // namespace
}  // namespace report_viewer
