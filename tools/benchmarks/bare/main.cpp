#include <iostream>

#include "tools/benchmarks/bare/bare_window.h"

// Shows an empty frame, says so, and stays until its input ends, so that its memory can be read.
int main() {
    Pellory::BareWindow window;
    window.Draw({});
    std::cout << "{}" << std::endl;
    std::cin.get();
}
