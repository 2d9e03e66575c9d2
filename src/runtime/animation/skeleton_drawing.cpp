/*
 * Draws the visible pieces in order, then gives the canvas back the blend it came with.
 */
#include "runtime/animation/skeleton.hpp"
#include "runtime/graphics/canvas.hpp"

namespace rt {

void Skeleton::draw(Canvas& canvas, const Transform& placement, Colour colour, double alpha) const {
    const Blend outer = canvas.blend();
    PieceBuffer buffer;
    for (const PosedPiece& piece : pieces(placement, buffer)) {
        // Normal pieces keep the caller's blend, so a whole skeleton can be drawn in it.
        canvas.set_blend(piece.blend == Blend::normal || !canvas.slot_blending() ? outer : piece.blend);
        canvas.sprite(piece.sprite, 0, piece.transform, tinted(piece.colour, colour), piece.alpha * alpha);
    }
    canvas.set_blend(outer);
}

}  // namespace rt
