#pragma once

#include <string>
#include <string_view>

#include "AirfoilParameters.h"
#include "KORVANDoc.h"

// The program's document, with its three parameters open to the test.
class AirfoilDocument : public CKORVANDoc {
public:
    AirfoilDocument() = default;
    explicit AirfoilDocument(const AirfoilParameters& parameters) { SetParameters(parameters); }

    void SetParameters(const AirfoilParameters& parameters)
    {
        m_dThickness = parameters.dThickness;
        m_dCamber = parameters.dCamber;
        m_nAngle = parameters.nAngle;
    }
    AirfoilParameters Parameters() const { return {m_dThickness, m_dCamber, m_nAngle}; }
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, std::string_view bytes);

void ExpectSameBits(const AirfoilParameters& actual, const AirfoilParameters& expected);

// A message of the framework's, "%1 was not found." say, as it reads for path.
std::string MessageFor(std::string_view message, const std::string& path);
