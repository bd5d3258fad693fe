/*
 * Turns the exception that ended the game into a notice for the player, and opens the store so
 * that its failures carry a cause the notice can explain. The cause picks a pair of text keys from
 * a table, and the words come from the language files for the device's culture. If those files
 * cannot be read, a fixed English text takes over, which depends on nothing but the error and the
 * folder.
 */
#include "app/StartFailure.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "core/GameManager.h"
#include "engine/MainLoop.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "platform/DeviceFacts.h"

namespace kolbrix {
namespace {

// The headline and advice are keys into the language files, not texts to show.
struct CauseTexts {
    FatalCause cause;
    std::string_view headline;
    std::string_view advice;
};

// Each cause needs a row here, since the search in DescribeStartFailure relies on finding one.
constexpr CauseTexts kCauseTexts[] = {
    {FatalCause::FolderInUse, "StartFailure_InUse", "StartFailure_InUseAdvice"},
    {FatalCause::FolderUnusable, "StartFailure_Folder", "StartFailure_FolderAdvice"},
    {FatalCause::StoreDamaged, "StartFailure_Store", "StartFailure_StoreAdvice"},
    {FatalCause::StoreInUse, "StartFailure_StoreInUse", "StartFailure_StoreInUseAdvice"},
    {FatalCause::StoreNotWritable, "StartFailure_StoreNotWritable", "StartFailure_StoreNotWritableAdvice"},
    {FatalCause::DiskFull, "StartFailure_DiskFull", "StartFailure_DiskFullAdvice"},
    {FatalCause::BadServicesFile, "StartFailure_Services", "StartFailure_ServicesAdvice"},
    {FatalCause::Other, "StartFailure_Other", "StartFailure_OtherAdvice"},
};

}  // namespace

StartFailureNotice DescribeStartFailure(const std::exception& error, const std::string& dataFolder,
                                        const std::string& culture) {
    // Null for an exception that is not a FatalError: the cause is then Other and the place is the
    // data folder.
    const auto* fatal = dynamic_cast<const FatalError*>(&error);
    const FatalCause cause = fatal ? fatal->Cause() : FatalCause::Other;
    const std::string& place = fatal && !fatal->Place().empty() ? fatal->Place() : dataFolder;
    Localization::Words words;
    try {
        words = Localization::WordsOf(GameManager::DeviceLanguageCode(culture));
    } catch (const std::exception&) {
        // The game's own files are what failed, so the words cannot come from them.
        return {
            "Kolbrix stopped",
            fmt::format("What went wrong: {}\n\nInstall the game again: your progress stays in the save folder,\n{}",
                        error.what(), dataFolder)};
    }
    // A key that the language lacks is shown as it is, so an untranslated text never hides the
    // rest of the notice.
    const auto word = [&words](std::string_view key) {
        const auto found = words.find(key);
        return found == words.end() ? std::string(key) : found->second;
    };
    const CauseTexts& texts = *std::ranges::find(kCauseTexts, cause, &CauseTexts::cause);
    return {word("StartFailure_Title"), fmt::format("{}\n{}\n\n{}\n\n{} {}", word(texts.headline), place,
                                                    word(texts.advice), word("StartFailure_Details"), error.what())};
}

void TellStartFailure(const std::exception& error, const std::string& dataFolder) {
    const StartFailureNotice notice = DescribeStartFailure(error, dataFolder, DeviceFacts::UsersCulture());
    MainLoop::ShowError(notice.title, notice.text);
}

void OpenStore(const std::string& dataFolder) {
    try {
        Preferences::Get();
    } catch (const FatalError& error) {
        // A cause that is already specific, such as FolderInUse, goes on unchanged. Other becomes
        // StoreDamaged, with the data folder as its place and the first error's text kept for the
        // details.
        if (error.Cause() != FatalCause::Other) throw;
        throw FatalError(FatalCause::StoreDamaged, dataFolder, error.what());
    }
}

}  // namespace kolbrix
