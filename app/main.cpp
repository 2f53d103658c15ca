#include <cstdio>

int main()
{
    std::puts("Quibo: the rules are built; the window is not built yet.");
    return 0;
}
