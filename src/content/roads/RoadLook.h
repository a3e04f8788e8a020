// How the roads look. Nothing here bears on the game: colliders and zones are RoadPieces' business.
#pragma once

#include "content/roads/PieceSite.h"
#include "engine/render/Texture.h"

namespace vx {

class Object;
class TimeOfDayManager;

/// Adds all that is seen of a piece below look. It runs once for each named piece of a scene, and the road manager then
/// clones the result. Materials that change with the hour are entered with the lighting.
void DressPiece(Object& look, const PieceSite& site, TimeOfDayManager& lighting);

/// What a car's paint mirrors on the piece, over the sky. Null for the sky alone.
TexturePtr PieceReflection(const PieceSite& site, bool inTunnel);

} // namespace vx
