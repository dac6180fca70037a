// The transition codes of the play control's Effect property.
#pragma once

constexpr int cwmEffectNone = 0;
constexpr int cwmEffectFadeInOut = 3;     // fade out to the background, then in
constexpr int cwmEffectFadeChange = 4;    // cross-fade
constexpr int cwmEffectScrollIn4 = 44;    // the new picture scrolls in over the old
constexpr int cwmEffectScrollOut3 = 53;   // the old picture scrolls out, uncovering the new
constexpr int cwmEffectSlide3 = 63;       // the new picture pushes the old one out, from the left
constexpr int cwmEffectSlide4 = 64;       // the same from the right
constexpr int cwmEffectRandomWipe1 = 71;  // random blocks turn to the new picture
