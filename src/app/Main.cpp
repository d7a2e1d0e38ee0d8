#include "app/TessalyApp.h"

#include <windows.h>

CTessalyApp g_theApp;

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return g_theApp.Main(instance, commandLine, showCommand);
}
