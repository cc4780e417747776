/*
 * Clears state kept in statics, which would otherwise outlive the game within one test process.
 */
#include "support/new_run.h"

#include "game/state/data.h"
#include "services/notifications/my_notification_manager.h"
#include "services/startup/facebook_manager.h"

void StartANewRun()
{
    Zelmor::Glinterra::Data::BeginRun();
    Quorrin::Manager::MyNotificationManager::ForgetThisRun();
    Zelmor::Glinterra::FacebookManager::ForgetThisRun();
}
