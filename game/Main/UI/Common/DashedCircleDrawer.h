#pragma once
// A drawing helper with no state and no operations; the dotted ring is drawn by AnnulusQuad.
namespace GM {

class DashedCircleDrawer {};

}  // namespace GM
