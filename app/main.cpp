#include <cstdio>

int main()
{
    std::fputs("The window is not there yet.\n", stderr);
    return 0;
}
