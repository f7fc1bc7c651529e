#pragma once

// Brings the loaded records up to date: creates what an older save lacks, and puts every list that follows a table in
// step with that table. Each repair may run any number of times.
namespace RecordRepairs {

void CheckPublicData();
void CheckIfRoleDataInit(bool isNewRole);

// The lists of tasks and of tutorial steps, and the furniture on its way.
void InitTask();
void InitNewGuide();
void InitJiaJu();

// The two halves of the role's repair that concern films.
void CheckDirectors();
void CheckMovieDirector();

}  // namespace RecordRepairs
