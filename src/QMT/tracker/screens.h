// The screens of the tracker menu. Each returns on ESC.
#pragma once

// These five show the listed sensors, and the configuration as it was when they were listed.
void mainSensorScreen();
void jitterTest();
void displayHemispheres();
void displayOffsets();
void displaySensorMap();

void trackerWorld();
void calculateSensorOffset();
void trackerGraph();

void terminalEmulator();
void speedTest();

void setSpacePadMetalCompensation();
void displaySpacePadNoiseStatistics();
