#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/FtdiAccess.h"
#include "platform/OpenFailure.h"

// The line under the connect-failure message that names the cause and the
// cure; empty when the driver cannot tell.
QString OpenFailureText(TOpenFailure failure);

// The same for a connect that asked for the bridge with serial number
// `serial` (empty: the first one): a bridge that is not there is named with
// the bridges `listDevices` finds instead (when it is given).
QString OpenFailureText(TOpenFailure failure, const std::string& serial,
                        const std::function<std::vector<TFtdiDeviceInfo>()>& listDevices);

// One bridge for the operator: "A50285BI (1-2)", or "без серийного номера (1-2)".
QString FtdiDeviceName(const TFtdiDeviceInfo& device);
