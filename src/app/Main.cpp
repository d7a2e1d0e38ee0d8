/*
 * Hands the process entry point over to the global application object.
 */
#include "app/TessalyApp.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return g_theApp.Main(instance, commandLine, showCommand);
}
