// Input goes only where the user sees it.
//
// The window system hands a click or a key over when the program gets to
// it. A click made while a handler was busy thus arrives after that handler
// has hidden its window (the third card of a draw hides the card table),
// and Qt still gives it to the control that was under the pointer, or a key
// to the focus control of the hidden window: a hidden card table would
// start a new draw behind the result window. One filter on the whole
// application drops such input, so that no handler has to ask where its
// event came from.
#pragma once

namespace Main
{

// From now on, a click, key, wheel, context-menu, touch or tablet event sent
// to a widget that is not visible (hidden itself or in a hidden window) does
// nothing. Installed once on the application; later calls do nothing.
void filtreentrees();

} // namespace Main
