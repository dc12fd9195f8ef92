/*
 * Turns shader property names into integer ids once, when these constants are initialised, so that
 * setting a material property each frame needs no string lookup. The id depends only on the quoted
 * text; the suffix of the constant tells the caller which kind of value to set, and the compiler
 * does not check it.
 */
#pragma once

#include "platform/render/material.h"

/// Material property ids. A name ends in the kind of its property.
namespace ShaderConstants {

inline const int TopColor_Color = platform::PropertyId("_TopColor");
inline const int SkyBoxBottomColor_Color = platform::PropertyId("_SkyBoxBottomColor");
inline const int FogStartDistance_Float = platform::PropertyId("_FogStartDistance");
inline const int FogEndDistance_Float = platform::PropertyId("_FogEndDistance");
inline const int ShadowStrength_Float = platform::PropertyId("_ShadowStrength");
inline const int QueueOffset_Float = platform::PropertyId("_QueueOffset");
inline const int QueueControl_Float = platform::PropertyId("_QueueControl");
inline const int Metallic_Float = platform::PropertyId("_Metallic");
inline const int Smoothness_Float = platform::PropertyId("_Smoothness");
inline const int BottomColor_Color = platform::PropertyId("_BottomColor");
inline const int Rotation_Float = platform::PropertyId("_Rotation");
inline const int Color_Color = platform::PropertyId("_Color");
inline const int MainTexture_Texture = platform::PropertyId("_MainTexture");
inline const int UV_Offset_Vector = platform::PropertyId("_UV_Offset");
inline const int UV_Tiling_Vector = platform::PropertyId("_UV_Tiling");
// Spelled with one l, this text names another property than _Metallic, so this id and
// Metallic_Float are not interchangeable.
inline const int Metalic_Float = platform::PropertyId("_Metalic");
inline const int Color1_ReplacesWhite_Color = platform::PropertyId("_Color1_ReplacesWhite");
inline const int Color2_ReplacesBlack_Color = platform::PropertyId("_Color2_ReplacesBlack");
inline const int MainTex_Texture = platform::PropertyId("_MainTex");
// The same text as Smoothness_Float, hence the same id; only the suffix differs. Metallic_Range
// and Metallic_Float are such a pair too.
inline const int Smoothness_Range = platform::PropertyId("_Smoothness");
inline const int Metallic_Range = platform::PropertyId("_Metallic");
inline const int Brightness_Range = platform::PropertyId("_Brightness");
inline const int BrightnessFocus_Range = platform::PropertyId("_BrightnessFocus");
inline const int ShineOpacity_Range = platform::PropertyId("_ShineOpacity");
inline const int Texture_Texture = platform::PropertyId("_Texture");
inline const int Shine_Texture = platform::PropertyId("_Shine");
inline const int Cover_Color_Color = platform::PropertyId("_Cover_Color");
inline const int Speed_Float = platform::PropertyId("_Speed");
// DeviceSystem::FillBars writes this one, with values from 0 to 1.
inline const int Fullness_Range = platform::PropertyId("_Fullness");
inline const int ColorShadow_Color = platform::PropertyId("_ColorShadow");
inline const int Color_1_Color = platform::PropertyId("_Color_1");
inline const int Texture2D_Texture = platform::PropertyId("_Texture2D");
// The literal has to match the property name letter for letter, so its spelling cannot be changed
// here alone.
inline const int Lenght_Float = platform::PropertyId("_Lenght");
inline const int Offset_Float = platform::PropertyId("_Offset");

}  // namespace ShaderConstants
