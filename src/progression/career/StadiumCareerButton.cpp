/*
 * Names stadiums and shows one as a picture over its title. Callers pass an index from zero, while
 * texts and sprites count from one.
 */
#include "progression/career/StadiumCareerButton.h"

#include <fmt/core.h>

#include "core/ResourcesDirector.h"
#include "engine/text/Localization.h"
#include "ui/kit/Kit.h"

namespace kolbrix {

std::string StadiumTitle(int stadiumIndex) {
    return Tr("Label_Stadium", "#", stadiumIndex + 1);
}

std::string StadiumThumbName(int stadiumIndex) {
    // Padded to two digits: index 0 gives "StadiumThumb01" and index 11 gives "StadiumThumb12".
    return fmt::format("StadiumThumb{:02}", stadiumIndex + 1);
}

void StadiumCareerButton::Build(const Box& box) {
    box.ApplyTo(GetNode());
    stadiumIcon = kit::Picture(GetNode(), "stadiumIcon", at::Fill(0, 0, 0, 48));
    stadiumName = kit::Label(GetNode(), "stadiumName", at::BottomBand(24, 48), kit::Heading(34));
}

// Needs the handles that `Build` fills, so it must come second.
void StadiumCareerButton::Setup(int index) {
    stadiumName->SetText(StadiumTitle(index));
    stadiumIcon->sprite = ResourcesDirector::LoadStadium(index + 1);
}

}  // namespace kolbrix
