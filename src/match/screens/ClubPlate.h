// The pieces of the score board, which the match screen and the result screen share.
#pragma once

#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class PlayerRender;
class Text;

/// One wing of the board: a footballer's name on the club's colours, with its crest at the outer end.
class ClubPlate : public Component {
public:
    enum class Side { User, Rival };

    /// Places itself beside the middle of its parent.
    void Build(Side side);
    void Show(const PlayerRender& footballer);

    Handle<Image> team;
    Handle<Text> playerName;

private:
    Handle<Image> plate_;
    Handle<Image> stripe_;
};

struct ScoreParts {
    Text& score1;
    Text& score2;
};
/// The white plate between the two wings.
ScoreParts BuildScorePlate(Node& board);

}  // namespace kolbrix
