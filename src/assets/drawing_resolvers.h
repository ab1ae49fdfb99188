#pragma once
// Connects the drawing layer to the asset cache: the render layer finds textures and shaders by asset
// path, and the cache is where they live.

namespace StoneFinchGames::CommonLib::asset_cache {

// Installs the texture and shader resolvers of the render layer. A texture path the cache cannot provide
// resolves to nothing (the render layer then uses its default texture); a shader the cache cannot provide
// raises the cache's error.
void install_drawing_resolvers();

}  // namespace StoneFinchGames::CommonLib::asset_cache
