// What the box says when the game cannot go on, cause by cause and language by language.
#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/StartFailure.h"
#include "engine/MainLoop.h"
#include "engine/base/Log.h"

namespace kolbrix {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::array kCultures = {"en-GB", "es-ES", "fr-FR", "pt-BR"};
constexpr std::array kCauses = {FatalCause::Other,        FatalCause::FolderInUse,    FatalCause::FolderUnusable,
                                FatalCause::StoreDamaged, FatalCause::StoreInUse,     FatalCause::StoreNotWritable,
                                FatalCause::DiskFull,     FatalCause::BadServicesFile};

/// The text between the line that names the place and the details, where each cause says what to do.
std::string AdviceOf(const StartFailureNotice& notice) {
    const std::size_t start = notice.text.find("\n\n") + 2;
    return notice.text.substr(start, notice.text.find("\n\n", start) - start);
}

TEST(StartFailureTest, EachCauseHasWordsOfItsOwnInEachLanguageAndNamesItsPlace) {
    for (const char* culture : kCultures) {
        std::set<std::string> headlines;
        std::set<std::string> advice;
        for (const FatalCause cause : kCauses) {
            const FatalError error(cause, "/saves/here/preferences.db-wal", "the error itself");
            const StartFailureNotice notice = DescribeStartFailure(error, "/saves/here", culture);
            const std::string headline = notice.text.substr(0, notice.text.find('\n'));
            EXPECT_THAT(notice.text, Not(HasSubstr("StartFailure_"))) << culture;
            EXPECT_THAT(notice.text, HasSubstr(headline + "\n/saves/here/preferences.db-wal\n\n")) << culture;
            EXPECT_THAT(notice.text, HasSubstr("the error itself")) << culture;
            headlines.insert(headline);
            advice.insert(AdviceOf(notice));
        }
        EXPECT_EQ(headlines.size(), kCauses.size()) << culture;
        EXPECT_EQ(advice.size(), kCauses.size()) << culture;
    }
}

// A save that no file gives back was once told as a fault of the disk, which the start had just found sound.
TEST(StartFailureTest, ASaveThatNoFileGivesBackIsToldAsDamagedAndLeftWhereItIs) {
    struct Case {
        const char* culture;
        const char* damaged;
        const char* leftAsIs;
        const char* disk;
    };
    const Case cases[] = {
        {"en-GB", "are damaged", "left as they are", "disk"},
        {"es-ES", "están dañados", "tal como estaban", "disco"},
        {"fr-FR", "sont abîmés", "laissés tels quels", "disque"},
        {"pt-PT", "estão danificados", "tal como estavam", "disco"},
    };
    const FatalError error(FatalCause::StoreDamaged, "/saves/here", "there is no store, and its copy cannot be used");
    for (const Case& each : cases) {
        const StartFailureNotice notice = DescribeStartFailure(error, "/saves/here", each.culture);
        EXPECT_THAT(notice.text, HasSubstr(each.damaged)) << each.culture;
        EXPECT_THAT(AdviceOf(notice), HasSubstr(each.leftAsIs)) << each.culture;
        EXPECT_THAT(AdviceOf(notice), Not(HasSubstr(each.disk))) << each.culture;
    }
}

// The system's box is as wide as its longest line, and a path or an error from SQLite once took it past the screen.
TEST(StartFailureTest, TheBoxsLinesAreBrokenToFitItsWidth) {
    struct Case {
        const char* text;
        const char* fitted;
    };
    const Case cases[] = {
        {"one two three four", "one two\nthree four"},
        {"kept\n\nas it is", "kept\n\nas it is"},
        {"/a/very/long/path here", "/a/very/lo\nng/path\nhere"},
        {"dañados são déplacé", "dañados\nsão\ndéplacé"},
        {"ñññññññññññññ", "ññññññññññ\nñññ"},
    };
    for (const Case& each : cases) EXPECT_EQ(MainLoop::FitToColumns(each.text, 10), each.fitted) << each.text;

    const FatalError error(FatalCause::StoreNotWritable, "/saves/" + std::string(150, 'x') + "/preferences.db-wal",
                           std::string(200, 'y'));
    const std::string text = DescribeStartFailure(error, "/saves", "fr-FR").text;
    std::istringstream lines(MainLoop::FitToColumns(text, 100));
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(std::ranges::count_if(line, [](char byte) { return (byte & 0xC0) != 0x80; }), 100) << line;
    }
}

}  // namespace
}  // namespace kolbrix
