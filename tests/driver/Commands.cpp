// The driver's line language.
#include <cmath>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/base/Log.h"

namespace kolbrix {
namespace {

using Json = nlohmann::ordered_json;

/// All of `text` as exactly these values, or none.
template <class... Values>
std::optional<std::tuple<Values...>> TryRead(const std::string& text) {
    // The stream fails on a missing or unfit word, and a further word also means no match. For two
    // floats, "3 4" is read, while "3" and "3 4 5" both give none.
    std::istringstream words(text);
    std::tuple<Values...> values;
    std::apply([&words](auto&... value) { (words >> ... >> value); }, values);
    std::string extra;
    return words && !(words >> extra) ? std::optional(values) : std::nullopt;
}

template <class... Values>
std::tuple<Values...> Read(const std::string& text, const std::string& usage) {
    const auto values = TryRead<Values...>(text);
    // `Execute` turns this exception into the answer's error text, so the usage reaches whoever
    // sent the line.
    if (!values) throw std::runtime_error("usage: " + usage);
    return *values;
}

const std::string& Required(const std::string& text, const std::string& usage) {
    if (text.empty()) throw std::runtime_error("usage: " + usage);
    return text;
}

void Wait(Driver& driver, const std::string& rest, Json& /*answer*/) {
    // At 30 frames a second this is 3e8 frames, well within the `long` that `Driver::Wait` counts
    // in.
    constexpr double kLongest = 1e7;
    const auto [seconds] = Read<double>(rest, "wait SECONDS");
    if (seconds < 0 || seconds > kLongest) throw std::runtime_error("the seconds are out of range");
    driver.Wait(seconds);
}

void SetClock(Driver& driver, const std::string& rest, Json& /*answer*/) {
    const std::optional<DateTime> time = DateTime::Parse(rest, kIsoDateTime);
    if (!time) throw std::runtime_error("usage: clock 2026-03-04T10:00:00");
    driver.SetClock(*time);
}

void ListUi(Driver& driver, const std::string& /*rest*/, Json& answer) {
    // The reference points into `answer`, which keeps its members in a growing array. Adding
    // another member to `answer` while the loop runs could leave it dangling.
    Json& nodes = answer["nodes"] = Json::array();
    for (const Driver::UiNode& node : driver.Ui()) {
        const Vec2 size = node.rect.Size();
        // Left, top, width and height as whole pixels; the braces around four numbers make a JSON
        // array.
        const Json rect{RoundToInt(node.rect.min.x), RoundToInt(node.rect.min.y), RoundToInt(size.x),
                        RoundToInt(size.y)};
        Json& entry = nodes.emplace_back(
            Json{{"path", node.path}, {"rect", rect}, {"text", node.text}, {"tappable", node.tappable}});
        // Rounds to one decimal, so 23.46 becomes 23.5. A node without text has no such entry.
        if (!node.text.empty()) entry["textSize"] = std::round(node.textSize * 10) / 10;
    }
}

void Tap(Driver& driver, const std::string& rest, Json& /*answer*/) {
    // Exactly two numbers are a point. Anything else, even three numbers, is taken for a name.
    if (const auto point = TryRead<float, float>(rest)) return driver.Tap(std::make_from_tuple<Vec2>(*point));
    driver.Tap(Required(rest, "tap X Y, or tap NAME"));
}

// The phase is a template argument, not a parameter, so that each phase gives a plain function
// that fits the command table.
template <TouchPhase Phase>
void PutFinger(Driver& driver, const std::string& rest, Json& /*answer*/) {
    const auto [finger, x, y] = Read<int, float, float>(rest, "down F X Y, or move F X Y");
    driver.Finger(finger, Phase, {x, y});
}

void Key(Driver& driver, const std::string& rest, Json& /*answer*/) {
    // From the end: a key's name may hold a space.
    const std::size_t space = rest.rfind(' ');
    // Without a space, `rfind` gives npos and npos + 1 wraps to 0, so this line is harmless and
    // the check below refuses the input. "Page Up down" splits into "Page Up" and "down".
    const std::string way = rest.substr(space + 1);
    if (space == std::string::npos || (way != "down" && way != "up"))
        throw std::runtime_error("usage: key NAME down|up");
    driver.Key(rest.substr(0, space), way == "down");
}

using Command = void (*)(Driver&, const std::string& rest, Json& answer);

const std::map<std::string, Command>& Commands() {
    // Built once, on the first call. The lambdas capture nothing, which is what lets them turn
    // into the plain function pointers of `Command`.
    static const std::map<std::string, Command> commands{
        {"wait", Wait},
        {"clock", SetClock},
        {"ui", ListUi},
        {"tap", Tap},
        {"down", PutFinger<TouchPhase::Began>},
        {"move", PutFinger<TouchPhase::Moved>},
        {"up", [](Driver& driver, auto& rest, Json&) { driver.LiftFinger(std::get<0>(Read<int>(rest, "up F"))); }},
        {"key", Key},
        {"type", [](Driver& driver, auto& rest, Json&) { driver.Type(rest); }},
        {"link", [](Driver& driver, auto& rest, Json&) { driver.Link(rest); }},
        {"suspend", [](Driver& driver, auto&, Json&) { driver.Suspend(); }},
        {"resume", [](Driver& driver, auto&, Json&) { driver.Resume(); }},
        {"state", [](Driver&, auto&, Json& answer) { answer.update(Json::parse(DescribeState())); }},
        {"shot", [](Driver& driver, auto& rest, Json&) { driver.Shot(Required(rest, "shot FILE.png")); }},
        {"quit", [](Driver& driver, auto&, Json&) { driver.Quit(); }},
    };
    return commands;
}

}  // namespace

// Splits the line at its first space, looks the first part up and hands the rest over untouched,
// so "type a b" types "a b". A command reports success by returning and failure by throwing, and
// may add its own members to the answer.
std::string Driver::Execute(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string name = line.substr(0, space);
    Json answer{{"ok", true}};
    try {
        const auto command = Commands().find(name);
        if (command == Commands().end()) throw std::runtime_error("unknown command: " + name);
        command->second(*this, space == std::string::npos ? "" : line.substr(space + 1), answer);
    } catch (const FatalError&) {
        // Passes on to the caller instead of becoming an answer, so the session does not carry on
        // after it.
        throw;
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that the command had filled in before it failed is
        // sent along.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Node texts and error messages may hold broken UTF-8. The default handler would throw here,
    // outside the try block; this one writes a replacement character. An indent of -1 keeps the
    // answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kolbrix
