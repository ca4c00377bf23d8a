// When the pictures of moving dice are taken: once per refresh of the screen, on the refresh's
// own rhythm, whatever the 10 ms step of the world. Times are the game clock's milliseconds
// (fractional: a 144 Hz refresh is 6.94 ms), the rate the screen's; plain, so it is tested
// without a window.
#pragma once

class TFramePacer {
public:
    // The screen's refresh in pictures a second; none known (0): a picture per step of the
    // world. Scale: game ms per real ms (the tests' faster clock).
    void SetRefresh(double Hz, double Scale = 1);
    // The game ms from one picture to the next.
    double Interval() const { return FInterval; }
    // A picture was taken at Now: the next is due one interval after the moment this one was
    // due (or after Now, when the pictures had stopped or fell more than an interval behind).
    void Taken(double Now);
    // The pictures stop (the dice rest): the next one starts a new rhythm.
    void Stop() { FRunning = false; }
    bool Running() const { return FRunning; }
    // The game ms from Now until the next picture is due (0 when it is due already).
    double Wait(double Now) const;
    // The moment the next picture is due.
    double Due() const { return FDue; }

private:
    double FInterval = 10;
    double FDue = 0;
    bool FRunning = false;
};
