#pragma once

namespace kolbrix {

class MenuDirector;

/// Makes the invitation to a fan account and the welcome gift's panel on the director's canvas, both hidden, and binds
/// them and the gift's pictures to its fields.
void BuildRegistrationPanels(MenuDirector& director);

}  // namespace kolbrix
