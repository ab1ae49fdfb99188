// Robot assets and their animations: registration and the one instantiation of their engines.
#include "level/robot_data.h"

#include "copy/generated.h"
#include "shell/feedback_data.h"
#include "view/animated_sprite_data.h"

using namespace StoneFinchGames::TheGame;
using Keyframe = RobotAnimation::Keyframe;

KELVARN_REGISTER_TYPES(RobotData, RobotData::RobotPartData, RobotData::RobotJointData, RobotData::JointBone,
                       RobotAnimation, RobotAnimation::PartAnimation, RobotAnimation::AnimationLink, Keyframe,
                       Keyframe::PosKey, Keyframe::HitKey, Keyframe::Shake, Keyframe::Function, Keyframe::RotKey)
KELVARN_BIND_COPY_TYPES(RobotData, RobotData::RobotPartData, RobotData::RobotJointData, RobotData::JointBone,
                        RobotAnimation, RobotAnimation::PartAnimation, RobotAnimation::AnimationLink, Keyframe,
                        Keyframe::PosKey, Keyframe::HitKey, Keyframe::Shake, Keyframe::Function, Keyframe::RotKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::PosKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::HitKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::Shake)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::Function)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::RotKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::PartAnimation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::AnimationLink)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData::RobotPartData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData::JointBone)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData::RobotJointData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData)
