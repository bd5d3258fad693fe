#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kolbrix {

class Image;
class Text;
struct Box;

/// "Stadium 1" for index 0, in the player's language.
std::string StadiumTitle(int stadiumIndex);
/// The sprite of a stadium's small picture.
std::string StadiumThumbName(int stadiumIndex);

/// A stadium's picture over its title.
class StadiumCareerButton : public Component {
public:
    void Build(const Box& box);
    void Setup(int index);

    Handle<Image> stadiumIcon;
    Handle<Text> stadiumName;
};

}  // namespace kolbrix
