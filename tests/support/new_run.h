// Forgets what the game holds in memory for as long as its process runs, as a new process of the game starts
// without it. What the platform was asked stays in the journal.
#pragma once

void StartANewRun();
