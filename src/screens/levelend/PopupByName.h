#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace qb {

// Opens a registered pop-up by its window name, for windows built in other parts of the game
// (the shop, the challenge's won window); none when it is not registered.
engine::GameObject* PopupByName(const std::string& windowName);

}  // namespace qb
