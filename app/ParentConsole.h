#pragma once

// The Windows game is a GUI program, so a double-click opens no console window. Started
// from a console (cmd, PowerShell) it has none either, and --help, --headless and error
// lines would vanish: Attach joins the console of the process that started it, when there
// is one and the output is not already going somewhere (a pipe or a file). Does nothing
// on other systems.
class ParentConsole {
public:
    static void Attach();
};
