// What the roster tools' panels have in common. They change the loaded roster in memory and write no file.
#pragma once

#include <string>
#include <vector>

#include "core/data/KolbrixData.h"
#include "engine/scene/Component.h"
#include "shop/editor/Look.h"

namespace kolbrix {

class Dropdown;
class Image;
class InputField;
class LookPicker;
class PlayerRender;
class PushButton;
class Text;
struct Box;

/// The base of the five panels, with the pieces from which they are laid out.
class RosterTool : public Component {
public:
    void ClosePanel() { SetActive(false); }

    int teamIndex = 0;
    Handle<Image> team;

protected:
    using Step = std::function<void(int)>;

    static KolbrixData& Roster();
    /// A step round a ring of `count` places; 0 when there are none.
    static int Wrapped(int index, int count) { return count > 0 ? (index % count + count) % count : 0; }
    /// The lowest card id that nobody in the roster has, if there is one up to `highest`.
    static std::optional<int> FreeId(int highest);
    static std::vector<std::string> NamesOf(const std::vector<PlayerInfo>& players);
    /// The crest, with the name in the label under it. Null shows neither.
    static void ShowTeam(Image& emblem, const TeamInfo* shown);
    static void ShowEmblem(Image& emblem, std::string_view sprite, std::string_view name);

    /// Covers the screen and answers the room under the title. The panel starts hidden.
    Node& BuildFrame(std::string_view titleKey);
    /// A well between two arrows, `name/previous` and `name/next`.
    Node& AddStepper(Node& parent, std::string name, const Box& box, Step step);
    Image& AddEmblemStepper(Node& parent, const std::string& name, const Box& box, std::string_view titleKey,
                            Step step);
    Dropdown& AddPlayerStepper(Node& parent, const Box& box, Step step, Step choose);
    static PlayerRender& AddPreview(Node& parent, Vec2 feet, float height);
};

/// A tool that names a footballer and steps through clubs and positions.
class PlayerFormTool : public RosterTool {
public:
    void ChangeTeam(int step);
    void ChangeDemarcation(int step);

    int demarcationIndex = 0;
    Handle<InputField> playerName;
    Handle<Text> demarcation;

protected:
    /// Brings the screen up to date with the choices.
    virtual void Refresh();
    virtual void OnTeamChanged() { Refresh(); }

    TeamInfo& Team() const;
    Structs::PlayerDemarcation Demarcation() const { return static_cast<Structs::PlayerDemarcation>(demarcationIndex); }
    /// The club, the name and the position, in a column 520 by 560.
    void BuildForm(Node& parent, Vec2 center);
};

/// A form with a preview and a picker of every face part.
class GenericPlayerTool : public PlayerFormTool {
public:
    Handle<PlayerRender> player;
    Handle<LookPicker> picker;

protected:
    /// The record that the choices go into; null when there is none.
    virtual PlayerInfo* Edited() = 0;
    void Refresh() override;

    void ShowGrid(Structs::ItemTypes kind);
    Node& BuildEditor(std::string_view titleKey);

    Look look_;
    Structs::ItemTypes openKind_{};

private:
    void ChangeItem(int position);
};

}  // namespace kolbrix
