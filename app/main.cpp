#include <cstdio>

// Placeholder start routine until the main window lands.
int main() {
    std::puts("Korvel: the window is not built yet; use korvel-eval.");
    return 0;
}
