/*
 * Keeps the taken seats an unbroken run from seat 1, so the player count is simply the length of
 * that run, and copies the seats into a TGameSetup.
 */
#include "screens/SetupModel.h"

#include <algorithm>

TSetupModel::TSetupModel()
{
    FSeated[1] = true;
    for (int n = 1; n <= 5; ++n)
        FNames[n] = "Player " + std::to_string(n);
}

void TSetupModel::SetSeated(int n, bool On)
{
    if (n < 1 || n > 5)
        return;
    const bool Forced = n == 1 || (FProfessional && n == 2);
    // With only seats 1 and 2 taken, asking for seat 4 leaves it free, since seat 3 is.
    FSeated[n] = Forced || (On && FSeated[n - 1 > 0 ? n - 1 : 1]);
    if (!FSeated[n])
        for (int k = n + 1; k <= 5; ++k)
            FSeated[k] = false;
}

void TSetupModel::SetComputer(int n, bool On)
{
    if (n < 1 || n > 5)
        return;
    FComputer[n] = On;
    if (!On)
        FExpert[n] = false;
}

void TSetupModel::SetExpert(int n, bool On)
{
    if (n < 1 || n > 5)
        return;
    FExpert[n] = On;
    if (On)
        FComputer[n] = true;
}

void TSetupModel::SetProfessional(bool Professional)
{
    FProfessional = Professional;
    // Seats 3 to 5 keep their state, so PlayerCount can still exceed 2 here.
    if (Professional)
        FSeated[2] = true;
}

int TSetupModel::PlayerCount() const
{
    int Count = 1;
    // Testing Count first keeps the index at 5 or below, the arrays' last.
    while (Count < 5 && FSeated[Count + 1])
        ++Count;
    return Count;
}

TGameSetup TSetupModel::GameSetup() const
{
    TGameSetup Setup;
    Setup.Professional = FProfessional;
    Setup.PlayerCount = PlayerCount();
    // Free seats are copied too, names and flags alike.
    for (int n = 1; n <= 5; ++n) {
        Setup.Names[n] = FNames[n];
        Setup.Computer[n] = FComputer[n];
        Setup.Expert[n] = FExpert[n];
    }
    return Setup;
}
