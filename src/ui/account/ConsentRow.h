#pragma once

#include "ui/kit/Box.h"

namespace kolbrix {

class Text;
class Toggle;

/// The legal panels' box for the league's first consent, with its wording beside it.
struct ConsentRow {
    static ConsentRow Build(Node& parent, const Box& box);
    /// Puts the league's own wording in place of ours, if it has sent any.
    static void ShowLeagueTitle(Text& consentText);

    Toggle& infoCheck;
    Text& consentText;
};

}  // namespace kolbrix
