#pragma once

namespace quenbrook {

// Whether a first launch offers the professional edition and opens a web page when it ends. Distributions
// that do not let a program open web pages on its own build with -DQUENBROOK_FIRST_RUN_OFFER=OFF; the
// web-site button and the banner still open their pages when clicked.
#ifdef QUENBROOK_NO_FIRST_RUN_OFFER
inline constexpr bool FirstRunOffer = false;
#else
inline constexpr bool FirstRunOffer = true;
#endif

} // namespace quenbrook
