// A game file that opens files itself: the layer check must fail on it.
#include <fstream>
