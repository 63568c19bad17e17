#pragma once
// The themes as templates: for every theme of the theme list, "Theme/<Name>" builds the theme
// object (road surfaces, sky, road border, light streaks, hit glows, fever effects, the intro
// ring, the screen-border flash and the posts that ride the road) from its data, with its
// note, gate and hit-effect templates as pool entries. Registering again replaces the
// templates. Answers the theme names in ThemesID order; a theme whose data cannot be read keeps
// its place without a template (with a log line), so its games run without a theme.

#include <string>
#include <vector>

namespace Quorvel {

std::vector<std::string> RegisterThemeTemplates();

}  // namespace Quorvel
