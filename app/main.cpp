// partygames: the executable, in a window or headless.
#include <cstdio>

int main(int, char**) {
    std::puts("partygames");
    return 0;
}
