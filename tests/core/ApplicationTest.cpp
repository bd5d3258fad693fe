/*
 * Checks the event hub, the guards against second instances, the choice of language and the
 * shipped translations. Replacement allocation operators feed a counter, which lets the first test
 * prove that a cast takes nothing from the heap. The tests on EngineTest build just the nodes they
 * need under `scene`, while the one on GameTest launches the game twice to see what is kept
 * between runs. The translation tests read the language files through Record and take the first
 * entry of Languages() as the English reference.
 */
#include <cctype>
#include <cstdlib>
#include <new>
#include <ranges>
#include <set>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/SceneGuards.h"
#include "core/UpdateManager.h"
#include "engine/resources/Record.h"
#include "engine/text/Localization.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {
// Per thread, so that work on another thread cannot change the count between two readings in a
// test.
thread_local long allocations = 0;
}  // namespace

// Counts for the whole test program. Kept out of line, or g++ takes the inlined `free` for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // Counted before the attempt, so a request that fails counts too. Array `new` arrives here as
    // well, because the standard operator new[] calls this one.
    ++allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}
// Reports failure by a null return, not by bad_alloc. It takes from malloc directly, to match the
// `free` below.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    return std::malloc(size);
}
// Has to change together with the operators above: whatever they take from malloc must go back
// through free. A null pointer is fine, since free ignores it.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The compiler may pick this form where it knows the size of the object, so it must release in the
// same way.
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace kolbrix {
namespace {

using HubTest = EngineTest;
using ApplicationTest = GameTest;

// The counter is read after all listeners are in place and again after the casts. A placement of
// 100 letters does not fit a string's inner buffer, so a copy made on the way to the listener
// would show as an allocation.
TEST_F(HubTest, ACastAllocatesNothing) {
    int calls = 0;
    const long beforeAdding = allocations;
    for (int i = 0; i < 30; ++i) EventsManager::OnUpdate.Add(scene.Get(), [&calls] { ++calls; });
    EventsManager::OnWatchAd.Add(scene.Get(), [&calls](bool, const std::string&) { ++calls; });
    const std::string placement(100, 'x');
    const long before = allocations;
    EventsManager::CastUpdate();
    EventsManager::CastOnWatchAd(true, placement);
    EventsManager::CastLateUpdate();
    EXPECT_EQ(allocations, before);
    // Shows that the counter works: adding listeners must have moved it, or the check above would
    // pass for nothing.
    EXPECT_GT(before, beforeAdding);
    EXPECT_EQ(calls, 31);
}

TEST_F(HubTest, TicksComeOncePerFrameAndFiftyTimesASecondAndEndWithTheEngine) {
    scene->AddChild("UpdateManager").Add<UpdateManager>();
    // With two managers in the scene the counts must still be those of one: 10 s give 300 frames
    // at 30 a second and 500 steps at 50 a second.
    scene->AddChild("Directors").Add<UpdateManager>();
    int frames = 0;
    int steps = 0;
    EventsManager::OnUpdate.Add(scene.Get(), [&] { ++frames; });
    EventsManager::OnFixedUpdate.Add(scene.Get(), [&] { ++steps; });
    RunFor(10);
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(steps, 500);
    // The hub is static and its listeners hold references to locals of this test, so none may be
    // left once the engine has started again.
    Relaunch();
    EXPECT_EQ(EventsManager::OnUpdate.ListenerCount(), 0);
}

TEST_F(HubTest, OneGuardLetsASuccessorInAndTheOtherNever) {
    // The handle reports the outcome: it tests false once the guard has destroyed the node it was
    // added to. The guard type cannot be deduced from an argument, hence the explicit operator()
    // calls.
    const auto survives = [this]<class Guard>() {
        const Handle<Node> node = scene->AddChild("guarded");
        node->Add<Guard>();
        return node;
    };
    const Handle<Node> first = survives.operator()<DestroyMeIfExist>();
    const Handle<Node> only = survives.operator()<ItCanOnlyBeOne>();
    EXPECT_FALSE(survives.operator()<DestroyMeIfExist>());
    first->Destroy();
    only->Destroy();
    EXPECT_TRUE(survives.operator()<DestroyMeIfExist>());
    // The first node of this kind is gone by now, and a second is refused all the same.
    EXPECT_FALSE(survives.operator()<ItCanOnlyBeOne>());
}

TEST_F(ApplicationTest, TheFirstRunPicksTheLanguageAndLaterRunsKeepItWithTheSwitches) {
    options.engine.locale = "ca-ES";
    Launch();
    EXPECT_EQ(GameManager::instance->currentLanguage, "Catalan");
    GameManager::instance->isSoundOn = false;
    EventsManager::CastChangeSound();

    // The device now asks for French, but the second launch must go by the stored choice. That
    // choice is Catalan, whose texts are the Spanish ones, as the "ca_ES" case below shows too.
    options.engine.locale = "fr-FR";
    Launch();
    EXPECT_EQ(Localization::Get().Current().name, "Spanish");
    EXPECT_FALSE(GameManager::instance->isSoundOn);
    EXPECT_TRUE(GameManager::instance->isMusicOn);
}

// Either separator, an encoding such as ".UTF-8" and a modifier such as "@euro" must be tolerated.
// "fr_CA.UTF-8" goes by its language to French; "de_DE", "C" and an empty name end in English.
TEST_F(HubTest, ADeviceCultureWhoseRegionIsNotShippedPlaysInItsLanguage) {
    const std::pair<const char*, std::string_view> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt-BR", "Portuguese"},
        {"pt_PT@euro", "Portuguese"},
        {"es_MX", "Spanish"},
        {"ca_ES.UTF-8", "Spanish"},
        {"fr_CA.UTF-8", "French"},
        {"de_DE", "English"},
        {"C", "English"},
        {"POSIX", "English"},
        {"C.UTF-8", "English"},
        {"", "English"},
    };
    // getenv gives null for an unset variable, and a string must not be built from null. The value
    // is copied because setenv may invalidate the pointer.
    const std::string outerCulture = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    for (const auto& [locale, name] : cases) {
        // As the driver's --locale gives it, then as the system's environment does.
        for (const bool fromEnvironment : {false, true}) {
            // One route carries the locale while the other is blank, so a pass shows that each
            // works by itself.
            setenv("LC_ALL", fromEnvironment ? locale : "", 1);
            Platform::Get().device = DeviceFacts::Gather(dataFolder.Path(), fromEnvironment ? "" : locale);
            Localization::Get().SetLanguage(GameManager::FirstRunLanguageCode(), /*remember=*/false);
            EXPECT_EQ(Localization::Get().Current().name, name) << locale << (fromEnvironment ? " in LC_ALL" : "");
        }
    }
    setenv("LC_ALL", outerCulture.c_str(), 1);
}

// Reduces each file to its keys and the placeholder characters of each text, so one comparison of
// maps covers both. "Win {0} of #" would become "{#".
TEST_F(HubTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    using Words = std::map<std::string, std::string>;
    const auto outline = [](const std::string& file) {
        Words words;
        Record::ReadAsset(file, words);
        for (auto& [key, text] : words) {
            EXPECT_FALSE(text.empty()) << key << " in " << file;
            // A line may break at a plain space, which would leave a French "?" alone on the next.
            EXPECT_THAT(text, testing::Not(testing::ContainsRegex(" [?!:;]"))) << key << " in " << file;
            // Strips the text in place, so it has to follow the two checks that need it whole.
            // What stands inside the braces is not compared, as just the opening one is kept.
            std::erase_if(text, [](char letter) { return letter != '#' && letter != '{'; });
        }
        return words;
    };
    const auto& languages = Localization::Get().Languages();
    const Words english = outline(languages.front().file);
    for (const auto& language : languages) EXPECT_THAT(outline(language.file), testing::ContainerEq(english));
}

TEST_F(HubTest, NoOtherLanguageLeavesATextInEnglish) {
    // Words that these languages spell as English does.
    const std::set<std::string, std::less<>> shared = {"VS", "No", "Club", "Match", "Rare", "Style"};
    using Words = std::map<std::string, std::string>;
    const auto& languages = Localization::Get().Languages();
    Words english;
    Record::ReadAsset(languages.front().file, english);
    std::vector<std::string> untranslated;
    // Leaves out the first entry, English itself, whose texts would match throughout.
    for (const auto& language : languages | std::views::drop(1)) {
        Words words;
        Record::ReadAsset(language.file, words);
        for (const auto& [key, text] : words) {
            // A key that English lacks reads as an empty text here and so does not count as
            // untranslated; the test before this one covers differing keys.
            if (text == english[key] && !shared.contains(text)) untranslated.push_back(key + " in " + language.file);
        }
    }
    EXPECT_THAT(untranslated, testing::IsEmpty());
}

TEST_F(HubTest, EachLanguageCallsAThingByOneName) {
    // A heading that names the thing, and the words that every English text speaking of it uses.
    const std::pair<std::string_view, std::string_view> terms[] = {
        {"Settings_Account", "fan account"},
        {"Reward_ChestTeam", "club chest"},
    };
    using Words = std::map<std::string, std::string>;
    const auto lower = [](std::string text) {
        // tolower is undefined for a negative char, which a byte outside ASCII may be, hence the
        // cast.
        for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return text;
    };
    const auto& languages = Localization::Get().Languages();
    Words english;
    Record::ReadAsset(languages.front().file, english);
    for (const auto& language : languages) {
        Words words;
        Record::ReadAsset(language.file, words);
        for (const auto& [heading, phrase] : terms) {
            // A missing heading throws and ends the test, whereas a missing text below reads as
            // empty and fails as a mismatch.
            const std::string name = lower(words.at(std::string(heading)));
            for (const auto& [key, text] : english) {
                if (lower(text).find(phrase) == std::string::npos) continue;
                EXPECT_THAT(lower(words[key]), testing::HasSubstr(name)) << key << " in " << language.file;
            }
        }
    }
}

TEST_F(HubTest, AnyOtherLanguageFallsBackToEnglish) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"pt-BR", "Portuguese"}, {"fr-CA", "French"}, {"ja", "English"}, {"", "English"}, {"de-DE", "English"}};
    for (const auto& [code, name] : cases) {
        Localization::Get().SetLanguage(code, /*remember=*/false);
        EXPECT_EQ(Localization::Get().Current().name, name) << code;
    }
    // Relies on the last case, "de-DE", having left English as the current language.
    EXPECT_EQ(Tr("Button_Save"), "Save");
}

}  // namespace
}  // namespace kolbrix
