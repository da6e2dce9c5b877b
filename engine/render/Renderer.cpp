/*
 * Writes the drawing components' state into JSON: a sprite's enabled flag, material name and RGBA
 * colour, a text's string.
 */
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

namespace ss {

void SpriteRenderer::dump(nlohmann::json& out) const {
  out["enabled"] = enabled();
  out["material"] = material.name;
  out["color"] = {material.color.r, material.color.g, material.color.b, material.color.a};
}

void TextMesh::dump(nlohmann::json& out) const { out["text"] = text; }

}  // namespace ss
