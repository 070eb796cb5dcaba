/*
 * Tests a registry emulation that keeps HKEY_CURRENT_USER keys and text values in one settings
 * file, at orvelbridge/registry under XDG_CONFIG_HOME as the later cases show. A key is opened or
 * created, values are written and queried through the handle, and each write saves the file, which
 * the tests then read back or edit behind the handle's back. The cases cover name matching, query
 * buffer rules, sharing between handles, recovery from damaged files, odd things standing at the
 * path and failed writes. A test that moves XDG_CONFIG_HOME moves the file with it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/reg.h"
#include "tests/support/CFileSizeLimit.h"
#include "tests/support/CSettingsFolderTest.h"
#include "tests/support/CTempWorkingFolder.h"

namespace {

// Points the settings file at a fresh folder of its own for each test.
class Registry : public CSettingsFolderTest {
protected:
    // Opens HKCU\Software\Orvel\velm the way the settings store does.
    HKEY CreateSuiteKey(DWORD* pdwDisposition = nullptr)
    {
        // EXPECT_EQ does not stop the test, so a failed create hands a null handle back to the
        // caller, and its later calls then fail too.
        HKEY hKey = nullptr;
        EXPECT_EQ(ERROR_SUCCESS,
                  RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Orvel\\velm", 0, nullptr,
                                 REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &hKey,
                                 pdwDisposition));
        return hKey;
    }

    // The size counts the terminating zero, so "10" is written with 3 bytes.
    static LONG SetText(HKEY hKey, const char* szName, const char* szValue)
    {
        return RegSetValueEx(hKey, szName, 0, REG_SZ, reinterpret_cast<const BYTE*>(szValue),
                             static_cast<DWORD>(std::strlen(szValue) + 1));
    }

    static std::string QueryText(HKEY hKey, const char* szName)
    {
        char buffer[1024] = "";
        DWORD cbData = sizeof buffer;
        if (RegQueryValueEx(hKey, szName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer),
                            &cbData) != ERROR_SUCCESS)
            return "<none>";
        return buffer;
    }
};

} // namespace

// Software opens even before any settings file exists.
TEST_F(Registry, SoftwareAlwaysOpensAndAMissingKeyDoesNot)
{
    HKEY hSoftware = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &hSoftware));
    HKEY hMissing = nullptr;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyEx(hSoftware, "Orvel", 0, KEY_ALL_ACCESS, &hMissing));
    // A failed open also sets the caller's handle to null.
    EXPECT_EQ(nullptr, hMissing);
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(hSoftware));
    // The second close shows that the first one really freed the handle.
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(hSoftware));
}

TEST_F(Registry, CreateReportsNewThenExistingAndWritesTheDocumentedFile)
{
    DWORD dwDisposition = 0;
    HKEY hKey = CreateSuiteKey(&dwDisposition);
    EXPECT_EQ(REG_CREATED_NEW_KEY, dwDisposition);
    EXPECT_EQ(ERROR_SUCCESS, SetText(hKey, "CardDelay", "10"));
    EXPECT_EQ(ERROR_SUCCESS, SetText(hKey, "SoundDir", "C:\\a \"b\"\nc"));
    RegCloseKey(hKey);

    HKEY hAgain = CreateSuiteKey(&dwDisposition);
    EXPECT_EQ(REG_OPENED_EXISTING_KEY, dwDisposition);
    EXPECT_EQ("C:\\a \"b\"\nc", QueryText(hAgain, "SoundDir"));
    RegCloseKey(hAgain);

    // One header line, then one line per value in the order written, with backslash, quote and
    // newline escaped: C:\a "b", a line break and c become "C:\\a \"b\"\nc".
    EXPECT_EQ("[HKEY_CURRENT_USER\\Software\\Orvel\\velm]\n"
              "\"CardDelay\"=\"10\"\n"
              "\"SoundDir\"=\"C:\\\\a \\\"b\\\"\\nc\"\n",
              ReadFile());
}

TEST_F(Registry, KeyAndValueNamesMatchWhateverTheirCase)
{
    HKEY hKey = CreateSuiteKey();
    SetText(hKey, "BidRect", "1,2,3,4");
    // This is the same value as BidRect, so the write replaces "1,2,3,4".
    SetText(hKey, "BIDRECT", "5,6,7,8");
    HKEY hOther = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\orvel\\VELM", 0,
                                          KEY_ALL_ACCESS, &hOther));
    EXPECT_EQ("5,6,7,8", QueryText(hOther, "bidrect"));
    RegCloseKey(hOther);
    RegCloseKey(hKey);
    // One value, under the spelling it was first written with.
    EXPECT_NE(std::string::npos, ReadFile().find("\"BidRect\"=\"5,6,7,8\""));
    // The file must hold no second value spelled the other way.
    EXPECT_EQ(std::string::npos, ReadFile().find("BIDRECT"));
}

TEST_F(Registry, QueryHonoursTheCallersBufferSize)
{
    HKEY hKey = CreateSuiteKey();
    SetText(hKey, "Name", "Mirel");
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    DWORD cbData = sizeof buffer;
    DWORD dwType = 0;
    // "Mirel" needs 6 bytes with its zero, so a 5-byte buffer fails.
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueEx(hKey, "Name", nullptr, &dwType,
                                               reinterpret_cast<BYTE*>(buffer), &cbData));
    // On failure the size is set to the size needed, and the buffer is left untouched.
    EXPECT_EQ(6u, cbData);
    EXPECT_EQ(0, std::memcmp(buffer, "xxxxx", sizeof buffer));

    // A null data pointer asks only for the size, and that succeeds.
    DWORD cbSizeOnly = 0;
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueEx(hKey, "Name", nullptr, &dwType, nullptr, &cbSizeOnly));
    EXPECT_EQ(6u, cbSizeOnly);

    char exact[6];
    cbData = sizeof exact;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(hKey, "Name", nullptr, &dwType,
                                             reinterpret_cast<BYTE*>(exact), &cbData));
    EXPECT_STREQ("Mirel", exact);
    EXPECT_EQ(REG_SZ, dwType);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegQueryValueEx(hKey, "Missing", nullptr, &dwType, nullptr, &cbData));
    RegCloseKey(hKey);
}

// Both handles are on the same key, so each sees the other's writes at once, and closing one
// leaves the other usable.
TEST_F(Registry, TwoHandlesSeeEachOthersWrites)
{
    HKEY hFirst = CreateSuiteKey();
    HKEY hSecond = CreateSuiteKey();
    SetText(hFirst, "version", "12");
    EXPECT_EQ("12", QueryText(hSecond, "version"));
    SetText(hSecond, "version", "13");
    EXPECT_EQ("13", QueryText(hFirst, "version"));
    RegCloseKey(hSecond);
    EXPECT_EQ("13", QueryText(hFirst, "version"));
    RegCloseKey(hFirst);
}

TEST_F(Registry, OpeningReReadsTheFileAndWritingKeepsValuesOthersAdded)
{
    HKEY hKey = CreateSuiteKey();
    SetText(hKey, "A", "1");
    // Another run adds a value while this handle is open.
    WriteFile(ReadFile() + "\"B\"=\"2\"\n");
    SetText(hKey, "C", "3");
    RegCloseKey(hKey);

    // D is added after the close; the next open must read it from the file.
    WriteFile(ReadFile() + "\"D\"=\"4\"\n");
    HKEY hReopened = CreateSuiteKey();
    EXPECT_EQ("1", QueryText(hReopened, "A"));
    EXPECT_EQ("2", QueryText(hReopened, "B"));
    EXPECT_EQ("3", QueryText(hReopened, "C"));
    EXPECT_EQ("4", QueryText(hReopened, "D"));
    RegCloseKey(hReopened);
}

// Junk a crash leaves before a header or a value line, even on the same line, or between lines
// loses no value; before its first rewrite the file is kept, byte for byte, as
// registry.damaged, which later writes leave be.
TEST_F(Registry, DamagedFileKeepsTheLinesThatMakeSense)
{
    // Runs of 100 zero bytes are the crash junk placed before a header and on both sides of a
    // value line.
    const std::string strZeros(100, '\0');
    const std::string strDamaged = "\"orphan\"=\"before any key\"\n"
                                   "[HKEY_CURRENT_USER\\Software\\Orvel\\velm]\r\n"
                                   "\"good\"=\"yes\"\r\n"
                                   "garbage without quotes\n"
                                   "\"unterminated\"=\"oops\n"
                                   "\"badescape\"=\"a\\qb\"\n"
                                   "\"trailing\"=\"x\" junk\n"
                                   "\"noequals\" \"x\"\n"
                                   "[not a key of ours]\n"
                                   "\"lost\"=\"in a bad section\"\n"
                                   "[HKEY_CURRENT_USER\\Software\\Orvel\\velm\n"
                                   "\"stillbad\"=\"1\"\n" +
                                   strZeros + "[HKEY_CURRENT_USER\\Software\\Orvel\\velm]\n"
                                   "\"\xff\xfe\"=\"\x01\x02\"\n"
                                   "[broken\n" +
                                   strZeros + "\"zeros\"=\"before\"" + strZeros + "\n"
                                   "\"last\"=\"kept\"";
    WriteFile(strDamaged);
    HKEY hKey = CreateSuiteKey();
    // Kept: good, last (which has no final newline), zeros, and a name made of high bytes with
    // control bytes as its value.
    EXPECT_EQ("yes", QueryText(hKey, "good"));
    EXPECT_EQ("kept", QueryText(hKey, "last"));
    EXPECT_EQ("before", QueryText(hKey, "zeros"));
    EXPECT_EQ("\x01\x02", QueryText(hKey, "\xff\xfe"));
    // Dropped in turn: a value before any header, a missing closing quote, the unknown escape \q,
    // text after the value, a missing =, and values in a foreign section. A header without its ]
    // leaves the section as it was, so stillbad stays lost and zeros stays kept.
    for (const char* szName : {"orphan", "unterminated", "badescape", "trailing", "noequals",
                               "lost", "stillbad"})
        EXPECT_EQ("<none>", QueryText(hKey, szName)) << szName;
    // Two rewrites: the first keeps the damaged copy, and the second must leave it as it was.
    EXPECT_EQ(ERROR_SUCCESS, SetText(hKey, "good", "again"));
    EXPECT_EQ(ERROR_SUCCESS, SetText(hKey, "good", "and again"));
    RegCloseKey(hKey);
    std::ifstream kept(FilePath() + ".damaged", std::ios::binary);
    EXPECT_EQ(strDamaged, std::string(std::istreambuf_iterator<char>(kept), {}));
}

// Junk before a header or a value line is damage, though the line is read; a byte-order mark
// that an editor put at the start is not. Each damaged file is told and kept beside the copies
// kept before, under the first number free, and rewritten; a whole one is just rewritten.
TEST_F(Registry, JunkIsDamageKeptBesideEarlierCopiesAByteOrderMarkIsNot)
{
    // Case by case: one byte-order mark is not damage and leaves no copy; junk after the header,
    // junk before it and a second mark are damage, and each is kept under the next free name.
    const std::string strKey = "[HKEY_CURRENT_USER\\Software\\Orvel\\velm]\n", strValue = "\"A\"=\"1\"\n";
    const std::pair<std::string, const char*> files[] = {{"\xEF\xBB\xBF" + strKey + strValue, nullptr},
        {strKey + "junk" + strValue, ".damaged"}, {"junk" + strKey + strValue, ".damaged.1"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" + strKey + strValue, ".damaged.2"}};
    for (const auto& [strFile, szKept] : files) {
        WriteFile(strFile);
        // The message is caught across both the open and the write, so it must come once in all.
        testing::internal::CaptureStderr();
        HKEY hKey = CreateSuiteKey();
        EXPECT_EQ("1", QueryText(hKey, "A"));
        EXPECT_EQ(ERROR_SUCCESS, SetText(hKey, "B", "2"));
        RegCloseKey(hKey);
        const std::string strTold = testing::internal::GetCapturedStderr();
        EXPECT_EQ(szKept ? "Settings file " + FilePath() + ": lines that made no sense were skipped; it is kept as " +
                               FilePath() + szKept + " at the next save.\n" : "", strTold);
        // Every rewrite drops the mark and the junk and keeps A.
        EXPECT_EQ(strKey + strValue + "\"B\"=\"2\"\n", ReadFile());
    }
    const std::vector<std::string> names = {"registry", "registry.damaged", "registry.damaged.1", "registry.damaged.2"};
    EXPECT_EQ(names, FileNamesIn(RootFolder() + "/orvelbridge"));
}

// Only a regular file, or a link to one (written through), is read. Anything else gives the
// defaults and is never written; a file too large to be settings is kept as registry.damaged
// before it is replaced. Each is told in one line on standard error. None may make a read
// wait for ever or take all the memory.
TEST_F(Registry, WhateverStandsAtTheSettingsPathIsReadSafelyAndNotHarmed)
{
    // Cases: a FIFO, whose read could block; a link to /dev/zero, which never ends; a regular file
    // grown to 2LL << 30 = 2147483648 bytes; and a link to a regular file, the only one read.
    typedef std::function<void(const std::string&)> Maker;
    const auto settings = [](const std::string& strPath) {
        std::ofstream(strPath) << "[HKEY_CURRENT_USER\\Software\\Orvel\\velm]\n\"Kept\"=\"yes\"\n";
    };
    const struct {
        Maker make;
        mode_t nTypeAfter; // what stands at the path after the writes were tried
        bool bWritable;
        bool bTold; // a line on standard error, and nothing read
    } cases[] = {
        {[](const std::string& s) { ::mkfifo(s.c_str(), 0600); }, S_IFIFO, false, true},
        {[](const std::string& s) { ::symlink("/dev/zero", s.c_str()); }, S_IFLNK, false, true},
        {[&](const std::string& s) { settings(s); ::truncate(s.c_str(), 2LL << 30); }, S_IFREG, true,
         true},
        {[&](const std::string& s) { settings(s + "2"); ::symlink("registry2", s.c_str()); }, S_IFLNK,
         true, false},
    };
    for (const auto& c : cases) {
        // A folder of its own for each case, so that each is told on its own.
        const std::string strRoot = RootFolder() + "/" + std::to_string(&c - cases);
        ::setenv("XDG_CONFIG_HOME", strRoot.c_str(), 1);
        std::filesystem::create_directories(strRoot + "/orvelbridge");
        // The path follows the XDG_CONFIG_HOME just set.
        c.make(plat::RegistryFilePath());
        testing::internal::CaptureStderr();
        HKEY hSoftware = nullptr;
        HKEY hKey = nullptr;
        ASSERT_EQ(ERROR_SUCCESS,
                  RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &hSoftware));
        // Where the path cannot be written, creating the subkey and setting a value on Software
        // both fail with ERROR_WRITE_FAULT.
        const LONG lExpected = c.bWritable ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
        EXPECT_EQ(lExpected,
                  RegCreateKeyEx(hSoftware, "Orvel\\velm", 0, nullptr, 0, 0, nullptr, &hKey, nullptr));
        EXPECT_EQ(lExpected, SetText(hSoftware, "Added", "1"));
        EXPECT_EQ(c.bTold ? "<none>" : "yes", QueryText(hKey, "Kept"));
        RegCloseKey(hKey);
        RegCloseKey(hSoftware);
        const std::string strTold = testing::internal::GetCapturedStderr();
        // One line for a told case, even though several calls touched the file, and none for the
        // others.
        EXPECT_EQ(c.bTold ? 1 : 0, std::count(strTold.begin(), strTold.end(), '\n')) << strTold;
        struct stat info;
        // lstat looks at the path itself, not through a link, so it shows that writes left the
        // FIFO and the links in place.
        ASSERT_EQ(0, ::lstat(plat::RegistryFilePath().c_str(), &info));
        EXPECT_EQ(c.nTypeAfter, info.st_mode & S_IFMT) << strRoot;
    }
    struct stat info;
    EXPECT_EQ(0, ::stat((RootFolder() + "/2/orvelbridge/registry.damaged").c_str(), &info));
    // The oversized file was kept whole as registry.damaged before being replaced.
    EXPECT_EQ(2LL << 30, static_cast<long long>(info.st_size));
    std::ifstream linked(RootFolder() + "/3/orvelbridge/registry2");
    const std::string strLinked(std::istreambuf_iterator<char>(linked), {});
    // A write through the link to a regular file lands in its target.
    EXPECT_NE(std::string::npos, strLinked.find("\"Added\"=\"1\""));
}

TEST_F(Registry, WritesCreateTheFolderAndLeaveNoTemporaryFiles)
{
    // Neither folder exists yet; the first write must make them.
    const std::string strNested = RootFolder() + "/deeper/still";
    ::setenv("XDG_CONFIG_HOME", strNested.c_str(), 1);
    HKEY hKey = CreateSuiteKey();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ERROR_SUCCESS, SetText(hKey, "CardDelay", std::to_string(i).c_str()));
    RegCloseKey(hKey);

    const std::vector<std::string> expected = {"registry"};
    // Five saves leave only the settings file, with no temporary or backup file beside it.
    EXPECT_EQ(expected, FileNamesIn(strNested + "/orvelbridge"));
}

TEST_F(Registry, AFileThatCannotBeWrittenIsReportedNotIgnored)
{
    // A plain file where the settings folder should go: no folder can be made below it.
    const std::string strBlocker = RootFolder() + "/blocker";
    // A plain file where XDG_CONFIG_HOME points means no orvelbridge folder can be made inside it.
    std::ofstream(strBlocker) << "x";
    HKEY hSoftware = nullptr;
    // Software is opened before the path is moved, so only the writes meet the blocker.
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_ALL_ACCESS, &hSoftware));
    ::setenv("XDG_CONFIG_HOME", strBlocker.c_str(), 1);
    // A value write and a subkey create are each reported as ERROR_WRITE_FAULT rather than passing
    // unnoticed.
    EXPECT_EQ(ERROR_WRITE_FAULT, SetText(hSoftware, "x", "1"));
    HKEY hNew = nullptr;
    EXPECT_EQ(ERROR_WRITE_FAULT, RegCreateKeyEx(hSoftware, "Orvel", 0, nullptr, 0,
                                                KEY_ALL_ACCESS, nullptr, &hNew, nullptr));
    RegCloseKey(hSoftware);
}

TEST_F(Registry, AFailedWriteLeavesThePreviousFileAndItsValuesWhole)
{
    HKEY hKey = CreateSuiteKey();
    ASSERT_EQ(ERROR_SUCCESS, SetText(hKey, "CardDelay", "10"));
    ASSERT_EQ(ERROR_SUCCESS, SetText(hKey, "Name", "Mirel"));
    const std::string strBefore = ReadFile();
    {
        // Too small for even the old contents: the new file cannot be written out.
        CFileSizeLimit limit(strBefore.size() / 2);
        ASSERT_TRUE(limit.IsActive());
        // Both changing an existing value and adding a new one fail.
        EXPECT_EQ(ERROR_WRITE_FAULT, SetText(hKey, "CardDelay", "99"));
        EXPECT_EQ(ERROR_WRITE_FAULT, SetText(hKey, "Added", "yes"));
    }
    RegCloseKey(hKey);

    // The old file is left byte for byte, with no partly written file beside it.
    EXPECT_EQ(strBefore, ReadFile());
    const std::vector<std::string> expected = {"registry"};
    EXPECT_EQ(expected, FileNamesIn(RootFolder() + "/orvelbridge"));
    // A fresh open reads the file, so it sees the saved values and neither failed write.
    HKEY hFresh = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Orvel\\velm", 0,
                                          KEY_ALL_ACCESS, &hFresh));
    EXPECT_EQ("10", QueryText(hFresh, "CardDelay"));
    EXPECT_EQ("Mirel", QueryText(hFresh, "Name"));
    EXPECT_EQ("<none>", QueryText(hFresh, "Added"));
    RegCloseKey(hFresh);
}

TEST_F(Registry, OnlyTextValuesAreStoredAndOnlyUpToTheirFirstZero)
{
    HKEY hKey = CreateSuiteKey();
    // Type 4 is REG_DWORD, a type with numeric data, so the write is refused.
    const DWORD REG_DWORD_TYPE = 4;
    const BYTE number[4] = {1, 0, 0, 0};
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegSetValueEx(hKey, "n", 0, REG_DWORD_TYPE, number, 4));
    const char multi[] = "one\0two\0";
    // A multi-string is accepted, but only its first string, "one", is stored.
    EXPECT_EQ(ERROR_SUCCESS, RegSetValueEx(hKey, "m", 0, REG_MULTI_SZ,
                                           reinterpret_cast<const BYTE*>(multi), sizeof multi));
    EXPECT_EQ("one", QueryText(hKey, "m"));
    // Data handed over without its terminating zero is stored whole all the same.
    EXPECT_EQ(ERROR_SUCCESS,
              RegSetValueEx(hKey, "t", 0, REG_SZ, reinterpret_cast<const BYTE*>("abcdef"), 3));
    EXPECT_EQ("abc", QueryText(hKey, "t"));
    RegCloseKey(hKey);
}

TEST_F(Registry, ClosedAndMadeUpHandlesAreRefused)
{
    HKEY hKey = CreateSuiteKey();
    RegCloseKey(hKey);
    DWORD cbData = 0;
    // A closed handle is refused by both query and set, like a null one.
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegQueryValueEx(hKey, "x", nullptr, nullptr, nullptr,
                                                    &cbData));
    EXPECT_EQ(ERROR_INVALID_HANDLE, SetText(hKey, "x", "1"));
    EXPECT_EQ(ERROR_INVALID_HANDLE, SetText(nullptr, "x", "1"));
    HKEY hResult = nullptr;
    // A doubled backslash makes an empty name in the path, which is refused as a bad parameter.
    EXPECT_EQ(ERROR_INVALID_PARAMETER, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\\\Orvel", 0,
                                                    KEY_ALL_ACCESS, &hResult));
}
