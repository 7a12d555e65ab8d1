#pragma once

// Each runs one QtTest class of the scene tests and returns its failure count.
int RunRotationTests(int argc, char** argv);
int RunRedrawTests(int argc, char** argv);
int RunSphereMeshTests(int argc, char** argv);
int RunDiskMeshTests(int argc, char** argv);
int RunMeshCountTests(int argc, char** argv);
int RunMeshFitTests(int argc, char** argv);
int RunCameraTests(int argc, char** argv);
int RunLightingTests(int argc, char** argv);
