#pragma once

#include <string>

#include "engine/scene/object.h"

// Each of these paints one page of the story. A page has an animator that brings its people and things in and
// then shows its child "Caption", which types the text. The animator is off until the page is turned to.

namespace zestivo {

void buildLetterPage(Object& page, const std::string& text);
void buildHospitalPage(Object& page, const std::string& text);
void buildStreetPage(Object& page, const std::string& text);
void buildMorningPage(Object& page, const std::string& text);

} // namespace zestivo
