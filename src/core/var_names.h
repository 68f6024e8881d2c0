#pragma once
// Names a variable after itself in a kind's bind(): v(NAMED(freeze))(NAMED(heromove));
#define NAMED(var) #var, var
