#pragma once

namespace vorne {

class Node;
class TitleManager;

// The parts of the title scene. Each fills in the fields of the title that refer to what it builds.

/// The cliff, the castle, the storm and the gunner.
void BuildVista(Node& canvas, TitleManager& title);
/// The logo, the purse, the buttons and the folds. The achievements popup must be there already.
void BuildMenus(Node& canvas, TitleManager& title);
void BuildOptions(Node& root, TitleManager& title);
void BuildCredits(Node& root, TitleManager& title);

}  // namespace vorne
